/*
 * Paints the static table backdrop and the logo button's face with QPainter. paintTableArt draws
 * back to front, in 800 x 600 scene units taken from the layout functions: felt, grid well,
 * line-pays plate, the deck's stacked edges, deal and option plates, results table, bonus and
 * money plates, and the gold trim last. TableBackdrop renders that picture into a pixmap at the
 * painter's effective scale and redraws it only when the scale changes, so an ordinary repaint is
 * one pixmap draw. The felt's grain tile is generated once and shared by every paint.
 */
#include "tableart.h"

#include "artkit.h"

#include "core/rules/paytables.h"
#include "core/ui/tableitems.h"
#include "tablelayout.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

namespace gridora {

namespace {


// A tile of fine fibres that gives the felt its grain.
const QImage& feltGrain()
{
    // Built once on first use. The fixed seed gives the same grain on every run.
    static const QImage grain = [] {
        QImage img(160, 160, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        std::mt19937 engine(20240611u);
        std::uniform_int_distribution<int> pos(0, 159), shade(0, 1), alpha(6, 22);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 2600; ++i) {
            const int x = pos(engine), y = pos(engine);
            // Strokes are light or dark at random. Dark ones get 6 more alpha, 12 to 28 against 6
            // to 22.
            const QColor c = shade(engine) ? QColor(255, 255, 255, alpha(engine)) : QColor(0, 0, 0, alpha(engine) + 6);
            p.setPen(QPen(c, 1));
            // Each stroke ends -1, 0 or +1 units from its start on each axis, so most are dots or
            // one-unit dashes.
            p.drawLine(x, y, x + (pos(engine) % 3) - 1, y + (pos(engine) % 3) - 1);
        }
        return img;
    }();
    return grain;
}

void paintFelt(QPainter& p, const QRectF& area)
{
    // The light centre is shifted up and left; for an 800-wide area the radius is 576.
    QRadialGradient base(area.center() + QPointF(-40, -30), area.width() * 0.72);
    base.setColorAt(0, QColor(0x1c, 0x8c, 0x4c));
    base.setColorAt(0.55, QColor(0x0f, 0x66, 0x35));
    base.setColorAt(1, QColor(0x05, 0x33, 0x1a));
    p.fillRect(area, base);
    // An image brush tiles the 160 x 160 grain across the whole area.
    p.fillRect(area, QBrush(feltGrain()));
    // A faint diamond pattern woven into the cloth.
    p.setPen(QPen(QColor(255, 255, 255, 9), 1));
    // Each x draws a down-right and a down-left diagonal, 28 units apart. Starting at -600 lets
    // the down-right lines cover the left edge too.
    for (int x = -600; x < 800; x += 28) {
        p.drawLine(QPointF(x, 0), QPointF(x + 600, 600));
        p.drawLine(QPointF(x + 600, 0), QPointF(x, 600));
    }
    // Clear out to 0.6 of the radius, then darkening to alpha 120 at the rim.
    QRadialGradient vignette(area.center(), area.width() * 0.66);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(area, vignette);
}

// A dark glass plate with a gold rim.
void plate(QPainter& p, const QRectF& r, qreal radius = 8, int darkness = 120)
{
    // A shadow offset by (2, 3) goes first, then a body darkening downward from darkness-20 to
    // darkness+30 alpha with a gold rim, then a faint highlight inset by 3 with a radius 2
    // smaller.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(r.translated(2, 3), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0, 0, 0, darkness - 20));
    g.setColorAt(1, QColor(0, 0, 0, darkness + 30));
    p.setBrush(g);
    p.setPen(QPen(Gold, 1.4));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 230, 160, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
}

void goldTrim(QPainter& p, const QRectF& area)
{
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0, GoldLight);
    g.setColorAt(0.5, Gold);
    g.setColorAt(1, GoldDark);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(g), 3));
    // A 3-wide pen centred 1.5 inside the edge makes the stroke run exactly from 0 to 3, so no
    // part is clipped. A dark line at 3.5 lines its inner side.
    p.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.drawRect(area.adjusted(3.5, 3.5, -3.5, -3.5));
}

// The well the grid lies in, with its label rims.
void gridWell(QPainter& p)
{
    const QRectF grid = layout::gridRect();
    // The well reaches 32 units left, 28 up, 44 right and 30 down beyond the grid.
    const QRectF well = grid.adjusted(-32, -28, 44, 30);
    p.setPen(Qt::NoPen);
    QLinearGradient g(well.topLeft(), well.bottomLeft());
    g.setColorAt(0, QColor(0, 0, 0, 46));
    g.setColorAt(1, QColor(0, 0, 0, 80));
    p.setBrush(g);
    p.drawRoundedRect(well, 14, 14);
    p.setPen(QPen(QColor(0xd9, 0xa8, 0x3a, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(well, 14, 14);
    // Soft shadows the cards cast on the cloth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    // The shadows sit on the backdrop under the card items, offset (2, 3) from each cell.
    for (int cell = 1; cell <= 25; ++cell)
        p.drawRoundedRect(layout::cellRect(cell).translated(2, 3), 6, 6);
}

// What each line pays, under the picture area.
void linePays(QPainter& p)
{
    const QRectF r = layout::PictureArea.adjusted(-8, -6, 8, 6);
    plate(p, r, 8, 140);
    p.setFont(core::tableFont(11, QFont::Bold, true));
    p.setPen(GoldLight);
    p.drawText(QRectF(r.left(), r.top() + 6, r.width(), 18), Qt::AlignCenter, QStringLiteral("LINE PAYS"));
    p.setPen(QPen(QColor(0xd9, 0xa8, 0x3a, 120), 1));
    p.drawLine(QPointF(r.left() + 10, r.top() + 26), QPointF(r.right() - 10, r.top() + 26));
    using core::HandClass;
    // Hand classes best first; one row each, nine in all.
    static constexpr HandClass order[] = {HandClass::FiveOfAKind, HandClass::RoyalFlush,   HandClass::StraightFlush,
                                          HandClass::FourOfAKind, HandClass::FullHouse,    HandClass::Flush,
                                          HandClass::Straight,    HandClass::ThreeOfAKind, HandClass::TwoPairs};
    const qreal top = r.top() + 32;
    // Splits the space between the heading rule (32 below the top) and the footer (28 above the
    // bottom) into nine equal rows.
    const qreal step = (r.bottom() - 28 - top) / 9;
    for (int i = 0; i < 9; ++i) {
        const QRectF row(r.left() + 9, top + i * step, r.width() - 18, step);
        p.setFont(core::tableFont(10, QFont::Bold));
        p.setPen(QColor(0xf1, 0xe8, 0xd2));
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(core::lineCaption(order[i])));
        p.setPen(QColor(0xff, 0xd8, 0x4a));
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("x%1").arg(core::lineMultiplier(order[i])));
    }
    p.setFont(core::tableFont(9, QFont::DemiBold));
    p.setPen(QColor(0xc8, 0xbc, 0x9a));
    p.drawText(QRectF(r.left(), r.bottom() - 26, r.width(), 22), Qt::AlignCenter,
               QStringLiteral("times the line's bet"));
}

// Edges of the cards stacked under the deck.
void deckStack(QPainter& p)
{
    const QRectF deck = layout::DeckRect;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(deck.translated(6, 7), 6, 6);
    // Four edges are drawn from the farthest offset (4.8) to the nearest, so nearer edges overlap
    // farther ones.
    for (int i = 4; i >= 1; --i) {
        const QRectF edge = deck.translated(i * 1.2, i * 1.2);
        p.setBrush(QColor(0xf4, 0xf1, 0xe6));
        p.setPen(QPen(QColor(0x9a, 0x94, 0x80), 0.8));
        p.drawRoundedRect(edge, 5, 5);
    }
}

void resultsTable(QPainter& p)
{
    const QRectF panel = layout::tablePanel();
    plate(p, panel, 8, 150);
    // Heads on a gold band.
    const QRectF head(panel.left() + 3, layout::TableTop - 1, panel.width() - 6, layout::TableHeadHeight);
    QLinearGradient band(head.topLeft(), head.bottomLeft());
    band.setColorAt(0, QColor(0x7a, 0x10, 0x10));
    band.setColorAt(1, QColor(0x45, 0x05, 0x05));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(head, 4, 4);
    // Every other row lighter, for the eye to follow a line across.
    for (int row = 1; row <= 12; ++row) {
        // Only even rows get the lighter band.
        if (row % 2)
            continue;
        const QRectF a = layout::tableCell(row, 0);
        const QRectF b = layout::tableCell(row, 3);
        p.setBrush(QColor(255, 255, 255, 14));
        // The band runs from column 0 to column 3, widened by 2 units on each side.
        p.drawRect(QRectF(a.left() - 2, a.top(), b.right() - a.left() + 4, a.height()));
    }
    p.setPen(QPen(QColor(0xd9, 0xa8, 0x3a, 70), 1));
    for (int column = 1; column <= 3; ++column) {
        // Separators sit 1 unit left of columns 1 to 3 and run from the top of the table down to
        // the bottom of row 12.
        const qreal x = layout::tableCell(1, column).left() - 1;
        p.drawLine(QPointF(x, layout::TableTop + 2), QPointF(x, layout::tableCell(12, 0).bottom()));
    }
    const QRectF res = layout::resultRow();
    p.setPen(QPen(Gold, 1));
    // A gold rule 3 units above the result row sets it apart from the twelve lines.
    p.drawLine(QPointF(res.left(), res.top() - 3), QPointF(res.right(), res.top() - 3));
}

void bonusPlate(QPainter& p)
{
    plate(p, layout::BonusPlate, 8, 140);
}

void moneyPlate(QPainter& p)
{
    plate(p, layout::MoneyPlate, 8, 120);
}

}  // namespace

void paintTableArt(QPainter& p)
{
    const QRectF area(0, 0, 800, 600);
    p.setRenderHint(QPainter::Antialiasing);
    paintFelt(p, area);
    gridWell(p);
    linePays(p);
    deckStack(p);
    plate(p, layout::DealOptionsPlate, 8, 130);
    plate(p, layout::OptionButtonsPlate, 8, 100);
    resultsTable(p);
    bonusPlate(p);
    moneyPlate(p);
    // The trim goes last so it lies over everything at the edges.
    goldTrim(p, area);
}

void TableBackdrop::paint(QPainter& painter, const QRectF& area)
{
    const QTransform t = painter.worldTransform();
    // Effective scale is the square root of the world transform's determinant times the device
    // pixel ratio. For example, a view scale of 1.5 on a 2x screen gives 3, so the image is 2400 x
    // 1800.
    const qreal scale = std::sqrt(std::abs(t.determinant())) * painter.device()->devicePixelRatioF();
    // Rebuilds when there is no cache yet or the scale moved by more than 0.001, so rounding
    // jitter does not trigger a repaint of the art.
    if (cache_.isNull() || std::abs(scale - scale_) > 0.001) {
        const QSize size(static_cast<int>(std::ceil(area.width() * scale)),
                         static_cast<int>(std::ceil(area.height() * scale)));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        // Maps the scene units onto the image pixels, which were rounded up by ceil.
        p.scale(size.width() / area.width(), size.height() / area.height());
        paintTableArt(p);
        p.end();
        cache_ = QPixmap::fromImage(image);
        scale_ = scale;
    }
    // Draws the whole pixmap into the area, and the painter's transform brings it back to screen
    // size.
    painter.drawPixmap(area, cache_, QRectF(QPointF(0, 0), QSizeF(cache_.size())));
}

FacePainter logoFace()
{
    // The text is centred using its measured advance, with the baseline at the centre plus 0.36 of
    // the ascent. A dark copy offset by (1.5, 2) is drawn as a shadow, then a gold fill whose top
    // turns paler while hovered. The pressed flag does not change the look.
    return [](QPainter& p, const QRectF& r, bool hovered, bool) {
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = core::tableFont(r.height() * 0.66, QFont::Black, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        QPainterPath path;
        const QFontMetricsF m(f);
        const QString name = QStringLiteral("GRIDORA");
        const qreal w = m.horizontalAdvance(name);
        path.addText(r.center().x() - w / 2, r.center().y() + m.ascent() * 0.36, f, name);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawPath(path.translated(1.5, 2));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.15, hovered ? QColor(0xff, 0xf6, 0xc8) : GoldLight);
        g.setColorAt(0.55, Gold);
        g.setColorAt(0.9, GoldDark);
        p.setBrush(g);
        p.setPen(QPen(QColor(0x4a, 0x26, 0x00), 0.8));
        p.drawPath(path);
    };
}

}  // namespace gridora
