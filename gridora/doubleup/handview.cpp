/*
 * Paints the coin game's hands as vector drawings in a fixed 100 x 120 box: a closed fist, or an
 * open palm with or without a gold coin, each over a cloth shadow and ending in a white cuff and
 * black sleeve. paintHand fits and centres that box in the target area, mirrors it for the left
 * hand, and then calls closedFist or openPalm and finally sleeve. paintHandPicture turns a picture
 * name into the matching paintHand call, so pictures can be drawn by name.
 */
#include "handview.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>

namespace gridora {

namespace {

const QColor SkinLight(0xf4, 0xc9, 0xa4);
const QColor Skin(0xe0, 0xa8, 0x80);
const QColor SkinDark(0xa8, 0x70, 0x4c);

// Diagonal skin shading across r, light at top-left and dark at bottom-right. Each caller passes
// roughly the bounds of its own shape, so the shading spans that shape and not the whole box.
QBrush skin(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, SkinLight);
    g.setColorAt(0.6, Skin);
    g.setColorAt(1, SkinDark);
    return g;
}

// The sleeve and cuff at the bottom of a 100 x 120 box.
void sleeve(QPainter& p)
{
    // The cuff starts at y 92, above the wrist's lower end at 94. Because sleeve is painted last,
    // the cuff covers that edge, and the sleeve then runs to the bottom of the box.
    const QRectF cuff(26, 92, 48, 12);
    QLinearGradient white(cuff.topLeft(), cuff.bottomLeft());
    white.setColorAt(0, QColor(0xff, 0xff, 0xff));
    white.setColorAt(1, QColor(0xc8, 0xc8, 0xd0));
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 0.8));
    p.setBrush(white);
    p.drawRoundedRect(cuff, 2, 2);
    p.setBrush(QColor(0xd9, 0xa8, 0x3a));
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x08), 0.6));
    p.drawEllipse(QPointF(66, 98), 2.6, 2.6);
    const QRectF arm(22, 103, 56, 17);
    QLinearGradient black(arm.topLeft(), arm.topRight());
    black.setColorAt(0, QColor(0x10, 0x10, 0x18));
    black.setColorAt(0.5, QColor(0x30, 0x30, 0x3c));
    black.setColorAt(1, QColor(0x08, 0x08, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawRect(arm);
}

void closedFist(QPainter& p)
{
    // The back of the hand and the wrist.
    QPainterPath back;
    back.moveTo(30, 94);
    back.cubicTo(26, 76, 20, 58, 22, 44);
    back.lineTo(78, 40);
    back.cubicTo(82, 58, 76, 78, 70, 94);
    back.closeSubpath();
    // Four curled fingers, each a rounded roll.
    QPainterPath fingers;
    for (int i = 0; i < 4; ++i)
        fingers.addRoundedRect(QRectF(22 + i * 14.2, 22 + (i == 0 || i == 3 ? 4 : 0), 15.5, 30), 7.5, 7.5);
    QPainterPath fist = back.united(fingers);
    p.setPen(QPen(SkinDark.darker(130), 1.1));
    p.setBrush(skin(QRectF(20, 20, 62, 76)));
    p.drawPath(fist);
    // Knuckles and the creases between the fingers.
    p.setPen(QPen(QColor(0x8a, 0x55, 0x36, 170), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(22 + i * 14.2, 28), QPointF(22 + i * 14.2, 48));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.4));
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(25 + i * 14.2, 26 + (i == 0 || i == 3 ? 4 : 0), 9, 8), 30 * 16, 120 * 16);
    // The thumb folded along the side.
    QPainterPath thumb;
    thumb.moveTo(22, 70);
    thumb.cubicTo(10, 62, 10, 46, 18, 40);
    thumb.cubicTo(24, 36, 30, 44, 28, 52);
    thumb.cubicTo(27, 58, 26, 64, 22, 70);
    p.setPen(QPen(SkinDark.darker(130), 1.1));
    p.setBrush(skin(QRectF(10, 36, 20, 36)));
    p.drawPath(thumb);
    p.setBrush(QColor(0xf8, 0xdc, 0xc8));
    p.setPen(QPen(QColor(0xb0, 0x80, 0x60), 0.6));
    p.drawEllipse(QRectF(14.5, 41, 7, 5.5));   // its nail
}

void openPalm(QPainter& p, bool coin)
{
    // Palm up, the fingers spread a little.
    QPainterPath palm;
    palm.moveTo(30, 94);
    palm.cubicTo(24, 80, 20, 64, 24, 50);
    palm.lineTo(78, 48);
    palm.cubicTo(82, 64, 78, 80, 70, 94);
    palm.closeSubpath();
    QPainterPath hand = palm;
    const double angles[] = {-14, -5, 4, 13};
    const double lengths[] = {30, 38, 36, 28};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        // The finger runs from its tip at -length to 8 below its pivot, so after rotation it still
        // reaches into the palm and the union leaves no gap.
        finger.addRoundedRect(QRectF(-6.5, -lengths[i], 13, lengths[i] + 8), 6.5, 6.5);
        QTransform t;
        // The bases sit at x 30, 43.5, 57 and 70.5 on y 54. A positive Qt rotation turns
        // clockwise, so -14 leans the first finger left and 13 leans the last one right.
        t.translate(30 + i * 13.5, 54);
        t.rotate(angles[i]);
        hand = hand.united(t.map(finger));
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-6.5, -26, 13, 32), 6.5, 6.5);
    QTransform t;
    t.translate(80, 70);
    t.rotate(52);
    hand = hand.united(t.map(thumb));
    p.setPen(QPen(SkinDark.darker(130), 1.1));
    p.setBrush(skin(QRectF(14, 12, 80, 84)));
    p.drawPath(hand);
    // The lines of the palm.
    p.setPen(QPen(QColor(0x9a, 0x60, 0x40, 150), 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath lines;
    lines.moveTo(30, 62);
    lines.cubicTo(44, 58, 60, 60, 74, 56);
    lines.moveTo(32, 74);
    lines.cubicTo(44, 68, 56, 70, 66, 64);
    lines.moveTo(60, 90);
    lines.cubicTo(58, 80, 62, 72, 70, 66);
    p.drawPath(lines);
    if (!coin)
        return;
    // The coin: gold, milled edge, a star struck on it.
    const QPointF c(50, 68);
    const qreal r = 14;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(1.5, 2), r, r * 0.92);
    QRadialGradient gold(c - QPointF(5, 5), r * 1.5);
    gold.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    gold.setColorAt(0.5, QColor(0xf2, 0xc0, 0x3a));
    gold.setColorAt(1, QColor(0xa8, 0x6c, 0x08));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x00), 1.2));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x9a, 0x66, 0x0a), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 3, r - 3);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 ? 3.2 : 7.5;
        // Ten points alternate between radius 7.5 and 3.2, 36 degrees apart, starting at -90
        // degrees. Point 0 is (50, 60.5), the tip straight up.
        const qreal a = M_PI * i / 5 - M_PI / 2;
        const QPointF q(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        i == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    p.setBrush(QColor(0xc8, 0x8a, 0x10));
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x00), 0.6));
    p.drawPath(star);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
    p.drawArc(QRectF(c.x() - r + 3, c.y() - r + 3, 2 * r - 6, 2 * r - 6), 100 * 16, 60 * 16);
}

}  // namespace

void paintHand(QPainter& p, const QRectF& area, Hand hand, bool open, bool coin)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a 100 x 120 box, scaled into the area and mirrored for the left hand.
    const qreal s = std::min(area.width() / 100, area.height() / 120);
    // For the right hand, the box's x 0 goes to centre - 50 s. For the left hand, x is scaled by
    // -s, so x 0 must go to centre + 50 s to stay centred. For example, a 200 x 240 area at the
    // origin gives s = 2, and the box fills it exactly.
    p.translate(area.center().x() - 50 * s * (hand == Hand::Left ? -1 : 1), area.center().y() - 60 * s);
    p.scale(hand == Hand::Left ? -s : s, s);
    // A soft shadow on the cloth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(18, 98, 68, 16));
    if (open)
        openPalm(p, coin);
    else
        closedFist(p);
    sleeve(p);
    p.restore();
}

bool paintHandPicture(QPainter& p, const QRectF& area, const QString& name)
{
    // Tries each hand's closed name first, then its open names without and with the coin. The
    // first match paints and returns, so only an unmatched name reaches false.
    for (Hand hand : {Hand::Right, Hand::Left}) {
        if (name == QLatin1String(closedHandPicture(hand))) {
            paintHand(p, area, hand, false, false);
            return true;
        }
        for (bool coin : {false, true}) {
            if (name == QLatin1String(openHandPicture(hand, coin))) {
                paintHand(p, area, hand, true, coin);
                return true;
            }
        }
    }
    return false;
}

}  // namespace gridora
