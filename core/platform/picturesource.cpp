#include "core/platform/picturesource.h"

#include "core/platform/cardart.h"

namespace core {

// The size asked for is already in device pixels, so the art is drawn at a
// ratio of one.
QPixmap OwnPictures::picture(const QString& name, QSize size) const
{
    return CardArt::picture(name, size, 1.0);
}

bool OwnPictures::has(const QString& name) const
{
    return CardArt::knows(name);
}

}  // namespace core
