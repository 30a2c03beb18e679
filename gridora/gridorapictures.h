#pragma once
// The pictures of the twelve-lines table by name: the cards and backs of
// our own card art, plus the game's own pictures (the hands of the coin
// game, the picture show, the jackpot indicator), all drawn by our code and
// kept per name and size.

#include "core/platform/picturesource.h"

#include <QHash>

namespace gridora {

class GridoraPictures final : public core::PictureSource {
public:
    QPixmap picture(const QString& name, QSize size) const override;
    bool has(const QString& name) const override;

private:
    bool ours(const QString& name) const;
    core::OwnPictures cards_;
    mutable QHash<QString, QPixmap> cache_;
};

}  // namespace gridora
