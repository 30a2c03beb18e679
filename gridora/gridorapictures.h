#pragma once
// The pictures of the twelve-lines table by name: the cards and backs of
// our own card art, plus the game's own pictures (the hands of the coin
// game, the picture show, the jackpot indicator), all drawn by our code and
// kept per name and size. A desktop deck chosen in the options draws the
// faces and the joker; everything else stays ours.

#include "core/platform/picturesource.h"

#include <QHash>

#include <memory>

namespace core {
class SvgDeck;
}

namespace gridora {

class GridoraPictures final : public core::PictureSource {
public:
    GridoraPictures();
    ~GridoraPictures() override;

    // The deck that draws the faces from now on; none for our own.
    void setDeck(std::unique_ptr<core::SvgDeck> deck);
    const core::SvgDeck* deck() const { return deck_.get(); }

    QPixmap picture(const QString& name, QSize size) const override;
    bool has(const QString& name) const override;

private:
    bool ours(const QString& name) const;
    core::OwnPictures cards_;
    std::unique_ptr<core::SvgDeck> deck_;
    mutable QHash<QString, QPixmap> cache_;
};

}  // namespace gridora
