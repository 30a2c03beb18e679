/*
 * Paints one picture-show frame entirely with QPainter. paintShowPicture lays down a backdrop in
 * the set's colours, a gold border, a spotlight that brightens with the step and the set's title,
 * then the set's scene and a row of five stars, one lit for each step climbed. The scene painters
 * in the anonymous namespace each draw into the scene rectangle they are handed, building on the
 * suit path builders and the die helper. paintShowPictureByName turns a picture name back into a
 * set and step. paintShowPicture saves the painter at the start and restores it at the end, so the
 * caller's pen, brush, font and hints come back unchanged.
 */
#include "pictureshowview.h"

#include "core/ui/tableitems.h"
#include "gridora/artkit.h"
#include "pictureshow.h"

#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace gridora {

namespace {


// A set's title and the two backdrop gradient colours, top then bottom.
struct SetLook {
    const char* title;
    QColor top, bottom;
};

// Set 1 takes the first entry and set 5 the last; (set - 1) % 5 wraps higher sets back round, so
// set 7 takes the second look.
const SetLook& lookOf(int set)
{
    static const SetLook looks[] = {
        {"LUCKY ACES", QColor(0x5a, 0x0c, 0x18), QColor(0x1a, 0x02, 0x08)},
        {"HIGH STAKES", QColor(0x0c, 0x3a, 0x5a), QColor(0x02, 0x10, 0x22)},
        {"ROLL OF DICE", QColor(0x12, 0x5a, 0x2c), QColor(0x02, 0x1c, 0x0c)},
        {"ROULETTE", QColor(0x4a, 0x1a, 0x5a), QColor(0x12, 0x04, 0x1c)},
        {"CROWN JEWELS", QColor(0x5a, 0x40, 0x0c), QColor(0x1c, 0x10, 0x02)},
    };
    return looks[(set - 1) % 5];
}

// A heart about c sized by s: the point lies 0.9 s below c, and two mirrored cubic lobes meet at
// the notch 0.35 s above c.
QPainterPath heartPath(const QPointF& c, qreal s)
{
    QPainterPath h;
    h.moveTo(c.x(), c.y() + s * 0.9);
    h.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.9, c.y() - s * 0.95, c.x(), c.y() - s * 0.35);
    h.cubicTo(c.x() + s * 0.9, c.y() - s * 0.95, c.x() + s * 1.3, c.y() + s * 0.1, c.x(), c.y() + s * 0.9);
    return h;
}

// The heart turned upside down about c (its centre moved 0.1 s up first, so after the flip it sits
// 0.1 s below c), united with a triangular stem from 0.3 s to 1.0 s below c.
QPainterPath spadePath(const QPointF& c, qreal s)
{
    // Mirrors y about c: move c to the origin, flip, move back.
    QTransform flip;
    flip.translate(c.x(), c.y());
    flip.scale(1, -1);
    flip.translate(-c.x(), -c.y());
    QPainterPath sp = flip.map(heartPath(c + QPointF(0, -s * 0.1), s));
    QPainterPath stem;
    stem.moveTo(c.x(), c.y() + s * 0.3);
    stem.lineTo(c.x() + s * 0.35, c.y() + s * 1.0);
    stem.lineTo(c.x() - s * 0.35, c.y() + s * 1.0);
    stem.closeSubpath();
    return sp.united(stem);
}

// A rhombus reaching s above and below c and 0.72 s to either side.
QPainterPath diamondPath(const QPointF& c, qreal s)
{
    QPainterPath d;
    d.moveTo(c.x(), c.y() - s);
    d.lineTo(c.x() + s * 0.72, c.y());
    d.lineTo(c.x(), c.y() + s);
    d.lineTo(c.x() - s * 0.72, c.y());
    d.closeSubpath();
    return d;
}

// Three circles of radius 0.42 s, one above and two beside, joined with a stem; simplified()
// merges the overlaps into a single outline.
QPainterPath clubPath(const QPointF& c, qreal s)
{
    QPainterPath k;
    k.addEllipse(QPointF(c.x(), c.y() - s * 0.45), s * 0.42, s * 0.42);
    k.addEllipse(QPointF(c.x() - s * 0.45, c.y() + s * 0.1), s * 0.42, s * 0.42);
    k.addEllipse(QPointF(c.x() + s * 0.45, c.y() + s * 0.1), s * 0.42, s * 0.42);
    QPainterPath stem;
    stem.moveTo(c.x(), c.y());
    stem.lineTo(c.x() + s * 0.32, c.y() + s * 0.95);
    stem.lineTo(c.x() - s * 0.32, c.y() + s * 0.95);
    stem.closeSubpath();
    return k.united(stem).simplified();
}

// Set 1: aces fanned from the bottom centre.
void aces(QPainter& p, const QRectF& r, int step)
{
    // Each card is drawn above the pivot (its rectangle ends 10 px over it), so rotating about the
    // pivot fans the tops apart.
    const QPointF pivot(r.center().x(), r.bottom() - 8);
    const qreal cw = r.width() * 0.44, ch = cw * 1.4;
    const int n = step;
    for (int i = 0; i < n; ++i) {
        // Spread evenly over -28..+28 degrees: at step 3 the angles are -28, 0 and 28; a single
        // card stands upright.
        const qreal angle = n == 1 ? 0 : -28 + 56.0 * i / (n - 1);
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        const QRectF card(-cw / 2, -ch - 10, cw, ch);
        p.setPen(Qt::NoPen);
        // A translucent dark copy offset by 2 px serves as the card's shadow.
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(card.translated(2, 2), 4, 4);
        QLinearGradient g(card.topLeft(), card.bottomRight());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xe8, 0xe2, 0xd0));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x60, 0x58, 0x48), 0.8));
        p.drawRoundedRect(card, 4, 4);
        // Suits cycle heart, spade, diamond, club, so the fifth card is a heart again; hearts and
        // diamonds take red ink.
        const int suit = i % 4;
        const QColor ink = suit == 0 || suit == 2 ? QColor(0xc0, 0x10, 0x18) : QColor(0x10, 0x10, 0x18);
        const QPointF c = card.center();
        const QPainterPath pip = suit == 0 ? heartPath(c, cw * 0.26) : suit == 1 ? spadePath(c, cw * 0.24)
                               : suit == 2 ? diamondPath(c, cw * 0.3) : clubPath(c, cw * 0.26);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(pip);
        p.setFont(core::tableFont(cw * 0.28, QFont::Black, true));
        p.setPen(ink);
        // Drawn in the rotated frame, so the corner letter turns with its card.
        p.drawText(QRectF(card.left() + 3, card.top() + 2, cw * 0.4, cw * 0.3), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
        p.restore();
    }
}

// Set 2: stacks of chips, one more stack and taller at every step.
void chips(QPainter& p, const QRectF& r, int step)
{
    static const QColor colors[] = {QColor(0xc0, 0x10, 0x18), QColor(0x10, 0x50, 0xc0), QColor(0x10, 0x90, 0x30),
                                    QColor(0x20, 0x20, 0x20), QColor(0x90, 0x20, 0xa0)};
    // Stacks grow from one to three by step 3; steps 4 and 5 only add chips and the plaque. Chips
    // narrow as stacks are added so the row fits.
    const int stacks = std::min(step, 3);
    const qreal cw = r.width() * (stacks == 1 ? 0.5 : stacks == 2 ? 0.4 : 0.3);
    const qreal chipH = cw * 0.16;
    for (int s = 0; s < stacks; ++s) {
        // The row is centred: with three stacks the offsets are -1, 0 and +1 chip widths plus a 2
        // px gap.
        const qreal cx = r.center().x() + (s - (stacks - 1) / 2.0) * (cw + 2);
        // Each stack further right is two chips shorter: at step 3 the heights are 9, 7 and 5.
        const int height = 3 + step * 2 - s * 2;
        for (int k = 0; k < height; ++k) {
            // Each chip sits one chipH above the last but is two chipH tall, so only a rim of the
            // one beneath shows.
            const QRectF chip(cx - cw / 2, r.bottom() - 14 - (k + 1) * chipH, cw, chipH * 2);
            // The colour changes every third chip and starts one further along for each stack,
            // cycling through the five colours.
            const QColor c = colors[(s + k / 3) % 5];
            p.setPen(QPen(c.darker(170), 0.6));
            p.setBrush(c.darker(130));
            // The darker ellipse a little lower gives the chip its edge before the face and the
            // dashed ring go on top.
            p.drawEllipse(chip.translated(0, chipH * 0.4));
            p.setBrush(c);
            p.drawEllipse(chip);
            p.setPen(QPen(QColor(255, 255, 255, 200), chipH * 0.35, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(chip.adjusted(cw * 0.1, chipH * 0.2, -cw * 0.1, -chipH * 0.2));
        }
    }
    if (step >= 4) {
        // A gold plaque leaning on the stacks.
        const QRectF plaque(r.center().x() - r.width() * 0.36, r.top() + 8, r.width() * 0.72, r.width() * 0.3);
        QLinearGradient g(plaque.topLeft(), plaque.bottomLeft());
        g.setColorAt(0, GoldLight);
        g.setColorAt(1, QColor(0xb0, 0x6d, 0x0f));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x6a, 0x3a, 0x00), 1));
        p.drawRoundedRect(plaque, 4, 4);
        p.setFont(core::tableFont(plaque.height() * 0.5, QFont::Black, true));
        p.setPen(QColor(0x5a, 0x1a, 0x00));
        p.drawText(plaque, Qt::AlignCenter, step == 5 ? QStringLiteral("10000") : QStringLiteral("1000"));
    }
}

// Draws a die in d with a shadow and gradient body, then `value` white pips. The layout table's
// row is the value; each pip gives a column and row 0..2, placed at cell * (1 + index) with cell a
// quarter of the width, so pips fall at one, two or three quarters across and down.
void die(QPainter& p, const QRectF& d, int value, const QColor& body)
{
    QLinearGradient g(d.topLeft(), d.bottomRight());
    g.setColorAt(0, body.lighter(130));
    g.setColorAt(1, body.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(d.translated(3, 3), d.width() * 0.18, d.width() * 0.18);
    p.setBrush(g);
    p.setPen(QPen(body.darker(170), 1));
    p.drawRoundedRect(d, d.width() * 0.18, d.width() * 0.18);
    static const int layout[7][6][2] = {
        {}, {{1, 1}}, {{0, 0}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
    const qreal cell = d.width() / 4;
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < value; ++i)
        p.drawEllipse(QPointF(d.left() + cell * (1 + layout[value][i][0]), d.top() + cell * (1 + layout[value][i][1])),
                      cell * 0.36, cell * 0.36);
}

// Set 3: one die showing the step, at the top a pair of sixes.
void dice(QPainter& p, const QRectF& r, int step)
{
    const QColor red(0xc0, 0x10, 0x18);
    if (step < 5) {
        const qreal side = r.width() * 0.56;
        p.save();
        p.translate(r.center());
        // The large die turns from -5 degrees at step 1 to +10 at step 4.
        p.rotate(-10 + step * 5);
        die(p, QRectF(-side / 2, -side / 2, side, side), step, red);
        p.restore();
        // Small blue dice along the bottom show every earlier value: at step 3 a 1 and a 2.
        for (int i = 1; i < step; ++i) {
            const qreal s = r.width() * 0.18;
            die(p, QRectF(r.left() + 4 + (i - 1) * (s + 4), r.bottom() - s - 6, s, s), i, QColor(0x20, 0x40, 0xa0));
        }
        return;
    }
    // From step 5 on: two sixes offset diagonally and tilted opposite ways.
    const qreal side = r.width() * 0.42;
    p.save();
    p.translate(r.center() + QPointF(-side * 0.5, -side * 0.3));
    p.rotate(-14);
    die(p, QRectF(-side / 2, -side / 2, side, side), 6, red);
    p.restore();
    p.save();
    p.translate(r.center() + QPointF(side * 0.5, side * 0.4));
    p.rotate(12);
    die(p, QRectF(-side / 2, -side / 2, side, side), 6, red);
    p.restore();
}

// Set 4: the wheel, the ball a fifth further round at every step.
void roulette(QPainter& p, const QRectF& r, int step)
{
    const QPointF c = r.center();
    // The radius fits the shorter side, less a 4 px margin.
    const qreal R = std::min(r.width(), r.height()) / 2 - 4;
    QRadialGradient rim(c, R);
    rim.setColorAt(0.8, QColor(0x6a, 0x3a, 0x10));
    rim.setColorAt(1, QColor(0x2a, 0x10, 0x00));
    p.setPen(QPen(Gold, 1.2));
    p.setBrush(rim);
    p.drawEllipse(c, R, R);
    // Eighteen 20-degree wedges inside 0.82 R: wedge 0 green, then odd wedges red and even ones
    // black; the rim gradient shows in the ring outside them.
    const int pockets = 18;
    for (int i = 0; i < pockets; ++i) {
        QPainterPath slice;
        slice.moveTo(c);
        slice.arcTo(QRectF(c.x() - R * 0.82, c.y() - R * 0.82, R * 1.64, R * 1.64), i * 360.0 / pockets, 360.0 / pockets);
        slice.closeSubpath();
        p.setPen(QPen(QColor(0xd9, 0xa8, 0x3a, 160), 0.6));
        p.setBrush(i == 0 ? QColor(0x10, 0x80, 0x30) : i % 2 ? QColor(0xb0, 0x10, 0x18) : QColor(0x14, 0x14, 0x14));
        p.drawPath(slice);
    }
    QRadialGradient hub(c, R * 0.45);
    hub.setColorAt(0, QColor(0xf6, 0xdc, 0x8a));
    hub.setColorAt(1, QColor(0x7a, 0x4a, 0x10));
    p.setBrush(hub);
    p.setPen(QPen(QColor(0x4a, 0x26, 0x00), 1));
    p.drawEllipse(c, R * 0.42, R * 0.42);
    p.setPen(QPen(GoldLight, 2));
    p.drawLine(c - QPointF(R * 0.3, 0), c + QPointF(R * 0.3, 0));
    p.drawLine(c - QPointF(0, R * 0.3), c + QPointF(0, R * 0.3));
    // The ball starts at the top (-pi/2) and moves a fifth of a turn each step, so step 5 brings
    // it back to the top; it runs 0.9 R out, on the rim.
    const qreal a = -M_PI / 2 + step * 2 * M_PI / 5;
    const QPointF ball(c.x() + R * 0.9 * std::cos(a), c.y() + R * 0.9 * std::sin(a));
    QRadialGradient bg(ball - QPointF(1.5, 1.5), 5);
    bg.setColorAt(0, Qt::white);
    bg.setColorAt(1, QColor(0xb0, 0xb0, 0xb8));
    p.setBrush(bg);
    p.setPen(QPen(QColor(0x60, 0x60, 0x68), 0.6));
    p.drawEllipse(ball, 4.2, 4.2);
}

// Set 5: gems under a crown.
void jewels(QPainter& p, const QRectF& r, int step)
{
    static const QColor gems[] = {QColor(0xe0, 0x10, 0x30), QColor(0x10, 0x60, 0xe0), QColor(0x10, 0xb0, 0x50),
                                  QColor(0xa0, 0x20, 0xd0), QColor(0xf0, 0xf0, 0xff)};
    // The crown.
    const qreal w = r.width() * 0.8, h = r.height() * 0.3;
    // The crown is 0.8 of the scene wide and 0.3 of it high, 6 px below the top; its outline peaks
    // in the middle at the top edge, with side points at 0.3 h and dips at 0.6 h.
    const QRectF crown(r.center().x() - w / 2, r.top() + 6, w, h);
    QPainterPath cp;
    cp.moveTo(crown.left(), crown.bottom());
    cp.lineTo(crown.left(), crown.top() + h * 0.3);
    cp.lineTo(crown.left() + w * 0.25, crown.top() + h * 0.6);
    cp.lineTo(crown.center().x(), crown.top());
    cp.lineTo(crown.right() - w * 0.25, crown.top() + h * 0.6);
    cp.lineTo(crown.right(), crown.top() + h * 0.3);
    cp.lineTo(crown.right(), crown.bottom());
    cp.closeSubpath();
    QLinearGradient g(crown.topLeft(), crown.bottomLeft());
    g.setColorAt(0, GoldLight);
    g.setColorAt(1, QColor(0xa0, 0x60, 0x08));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x5a, 0x30, 0x00), 1));
    p.drawPath(cp);
    // Three fixed stones set in the band at the quarter points.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(gems[i]);
        p.drawEllipse(QPointF(crown.left() + w * (0.25 + 0.25 * i), crown.bottom() - h * 0.22), h * 0.1, h * 0.1);
    }
    // The gems gathered so far.
    const qreal gs = r.width() * 0.16;
    // Up to three gems sit in a row 2.1 gs apart; the fourth and fifth go 2.4 gs lower and 1.05 gs
    // to the right, between the gems above. Gem i takes colour i.
    for (int i = 0; i < step; ++i) {
        const QPointF c(r.center().x() + (i % 3 - 1) * gs * 2.1 + (i >= 3 ? gs * 1.05 : 0),
                        r.top() + h + 30 + (i / 3) * gs * 2.4);
        QPainterPath gem;
        gem.moveTo(c.x() - gs, c.y() - gs * 0.3);
        gem.lineTo(c.x() - gs * 0.5, c.y() - gs * 0.9);
        gem.lineTo(c.x() + gs * 0.5, c.y() - gs * 0.9);
        gem.lineTo(c.x() + gs, c.y() - gs * 0.3);
        gem.lineTo(c.x(), c.y() + gs);
        gem.closeSubpath();
        QLinearGradient gg(c - QPointF(gs, gs), c + QPointF(gs, gs));
        gg.setColorAt(0, gems[i].lighter(160));
        gg.setColorAt(1, gems[i].darker(140));
        p.setBrush(gg);
        p.setPen(QPen(gems[i].darker(200), 0.8));
        p.drawPath(gem);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
        // Light facet lines: the girdle and two edges down to the point.
        p.drawLine(QPointF(c.x() - gs, c.y() - gs * 0.3), QPointF(c.x() + gs, c.y() - gs * 0.3));
        p.drawLine(QPointF(c.x() - gs * 0.5, c.y() - gs * 0.3), QPointF(c.x(), c.y() + gs));
        p.drawLine(QPointF(c.x() + gs * 0.5, c.y() - gs * 0.3), QPointF(c.x(), c.y() + gs));
    }
}

}  // namespace

void paintShowPicture(QPainter& p, const QRectF& area, int set, int step)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const SetLook& look = lookOf(set);
    // Frame and backdrop.
    QLinearGradient bg(area.topLeft(), area.bottomLeft());
    bg.setColorAt(0, look.top);
    bg.setColorAt(1, look.bottom);
    p.setBrush(bg);
    p.setPen(QPen(Gold, 2));
    const QRectF frame = area.adjusted(1, 1, -1, -1);
    p.drawRoundedRect(frame, 7, 7);
    p.setPen(QPen(QColor(0xf6, 0xdc, 0x8a, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 5, 5);
    // A spotlight behind the scene.
    QRadialGradient light(area.center(), area.width() * 0.7);
    // The spotlight's alpha rises 12 per step, from 72 at step 1 to 120 at step 5.
    light.setColorAt(0, QColor(255, 240, 200, 60 + step * 12));
    light.setColorAt(1, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(area.center(), area.width() * 0.7, area.width() * 0.7);
    // Title.
    const qreal titleH = area.height() * 0.1;
    QFont titleFont = core::tableFont(titleH * 0.62, QFont::Black, true);
    const qreal room = area.width() - 12;
    const qreal wide = QFontMetricsF(titleFont).horizontalAdvance(QString::fromLatin1(look.title));
    // If the title is wider than the area less 12 px, the pixel size is scaled by room / wide, but
    // never below 6.
    if (wide > room)
        titleFont.setPixelSize(std::max(6, static_cast<int>(titleFont.pixelSize() * room / wide)));
    p.setFont(titleFont);
    // The dark copy 1 px down and right is the shadow; the gold text goes over it.
    p.setPen(QColor(0, 0, 0, 160));
    const QRectF title(area.left(), area.top() + 6, area.width(), titleH);
    p.drawText(title.translated(1, 1), Qt::AlignCenter, QString::fromLatin1(look.title));
    p.setPen(GoldLight);
    p.drawText(title, Qt::AlignCenter, QString::fromLatin1(look.title));
    // The scene.
    const QRectF scene(area.left() + 8, title.bottom() + 4, area.width() - 16, area.height() - titleH * 2 - 24);
    switch (set) {
    case 1: aces(p, scene, step); break;
    case 2: chips(p, scene, step); break;
    case 3: dice(p, scene, step); break;
    case 4: roulette(p, scene, step); break;
    // Set 5, and any other number, draws the jewels.
    default: jewels(p, scene, step); break;
    }
    // The steps climbed, as stars.
    const qreal s = area.width() / 14;
    // Five stars spaced 2.3 s apart about the centre; star i is lit while i < step, so step 0
    // lights none.
    for (int i = 0; i < 5; ++i) {
        const QPointF c(area.center().x() + (i - 2) * s * 2.3, area.bottom() - titleH * 0.5 - 8);
        p.setBrush(i < step ? QColor(0xff, 0xd8, 0x4a) : QColor(0, 0, 0, 90));
        p.setPen(QPen(i < step ? QColor(0x8a, 0x50, 0x00) : QColor(0xd9, 0xa8, 0x3a, 120), 0.8));
        p.drawPath(starPath(c, s, s * 0.45, 5));
    }
    p.restore();
}

// Builds and compares at most twenty-five names in order, painting the first that matches.
bool paintShowPictureByName(QPainter& p, const QRectF& area, const QString& name)
{
    for (int set = 1; set <= PictureSets; ++set)
        for (int step = 1; step <= PicturesPerSet; ++step)
            if (name == QString::fromStdString(showPictureName(set, step))) {
                paintShowPicture(p, area, set, step);
                return true;
            }
    return false;
}

}  // namespace gridora
