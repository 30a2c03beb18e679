#pragma once
// Where card pictures come from: our own card art, or (where a game offers
// it) a card-pack library chosen by the player.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace core {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The picture of this name at this size in device pixels; null when the
    // source does not have it.
    virtual QPixmap picture(const QString& name, QSize size) const = 0;
    virtual bool has(const QString& name) const = 0;
};

// Pictures drawn by our own code.
class OwnPictures final : public PictureSource {
public:
    QPixmap picture(const QString& name, QSize size) const override;
    bool has(const QString& name) const override;
};

}  // namespace core
