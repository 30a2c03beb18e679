/*
 * Resolves pictures by name in order: the chosen SVG deck first, then the built-in card art, then
 * the pictures painted by the game's own code. Those painted pictures are cached per name and
 * size. paintOwn is the one dispatcher for game-drawn names, so has() and picture() agree on which
 * names are ours.
 */
#include "gridorapictures.h"

#include "doubleup/pyramidview.h"
#include "doubleup/handview.h"
#include "pictureshow/pictureshowview.h"

#include "core/platform/svgdeck.h"

#include <QPainter>

namespace gridora {

namespace {
bool paintOwn(QPainter& p, const QRectF& area, const QString& name)
{
    if (name == QLatin1String("jpota")) {
        paintJackpotIndicator(p, area);
        return true;
    }
    return paintHandPicture(p, area, name) || paintShowPictureByName(p, area, name);
}
}  // namespace

GridoraPictures::GridoraPictures() = default;
GridoraPictures::~GridoraPictures() = default;

void GridoraPictures::setDeck(std::unique_ptr<core::SvgDeck> deck)
{
    deck_ = std::move(deck);
    if (deck_)
        deck_->setRedrawn([this] { redrawn(); });
}

bool GridoraPictures::ours(const QString& name) const
{
    // Recognising a name means trying to paint it. A throwaway 1x1 image lets paintOwn report
    // whether the name matched.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&probe);
    return paintOwn(p, QRectF(0, 0, 1, 1), name);
}

bool GridoraPictures::has(const QString& name) const { return cards_.has(name) || ours(name); }

QPixmap GridoraPictures::picture(const QString& name, QSize size) const
{
    if (deck_ && deck_->has(name)) {
        const QPixmap face = deck_->picture(name, size);
        if (!face.isNull())
            return face;
    }
    if (cards_.has(name))
        return cards_.picture(name, size);
    // The key joins the name and the size. For example, "HRK" at 80x96 becomes "HRK@80x96", so
    // each size is painted once.
    const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    if (auto it = cache_.constFind(key); it != cache_.constEnd())
        return *it;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const bool drawn = paintOwn(p, QRectF(QPointF(0, 0), QSizeF(size)), name);
    p.end();
    QPixmap pixmap = drawn ? QPixmap::fromImage(image) : QPixmap();
    // The cache is emptied all at once after it passes 200 entries. An unmatched name is stored as
    // a null pixmap, so that miss is not painted again.
    if (cache_.size() > 200)
        cache_.clear();
    cache_.insert(key, pixmap);
    return pixmap;
}

}  // namespace gridora
