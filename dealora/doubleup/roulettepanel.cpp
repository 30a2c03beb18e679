/*
 * Paints the roulette's pictures with QPainter: the baize item draws a dark red cloth with the
 * survival odds down its right side, paintRevolver draws the gun with one lit mark per shot fired,
 * and paintDrum draws the cylinder turned by the frame number. Each painter function saves and
 * restores the painter, so the transforms, pens and brushes it sets do not reach the caller.
 */
#include "roulettepanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace dealora {

RouletteBaize::RouletteBaize(const QRectF& rect, QGraphicsItem* parent) : QGraphicsObject(parent), rect_(rect)
{
    // The cloth takes no mouse buttons, so presses go to the items beneath it.
    setAcceptedMouseButtons(Qt::NoButton);
}

void RouletteBaize::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The cloth is inset 5 pixels from the item's rectangle on every side, and the gradient's
    // centre sits 60 pixels left of its middle.
    const QRectF r = rect_.adjusted(5, 5, -5, -5);
    QRadialGradient g(r.center() + QPointF(-60, 0), r.width() * 0.7);
    g.setColorAt(0, QColor(0x6a, 0x10, 0x10));
    g.setColorAt(1, QColor(0x16, 0x02, 0x02));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    // Six chambers printed on the cloth: the odds of the pulls.
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xf2, 0xc8, 0x4b, 150));
    p.drawText(QRectF(r.right() - 84, r.top() + 6, 80, 16), Qt::AlignCenter, QStringLiteral("SURVIVE"));
    static const char* odds[5] = {"6 / 6", "5 / 6", "4 / 6", "3 / 6", "2 / 6"};
    for (int i = 0; i < 5; ++i)
        p.drawText(QRectF(r.right() - 84, r.top() + 26 + i * 30, 80, 24), Qt::AlignCenter, QString::fromLatin1(odds[i]));
    p.restore();
}

void paintRevolver(QPainter& p, const QRectF& r, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gun is drawn in a 300 × 170 design space scaled evenly to fit: a 150 × 170 rectangle
    // gives s = min(0.5, 1) = 0.5, so the picture keeps its shape and leaves spare room at the
    // bottom.
    const qreal s = std::min(r.width() / 300.0, r.height() / 170.0);
    p.translate(r.topLeft());
    p.scale(s, s);

    QLinearGradient steel(0, 20, 0, 110);
    steel.setColorAt(0, QColor(0xd8, 0xdc, 0xe4));
    steel.setColorAt(0.5, QColor(0x70, 0x76, 0x84));
    steel.setColorAt(1, QColor(0x2a, 0x2e, 0x38));
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 2));

    // Barrel with its front sight.
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(120, 42, 172, 26), 4, 4);
    p.drawRect(QRectF(120, 68, 150, 12));
    p.drawRect(QRectF(276, 34, 8, 10));
    // Frame and cylinder.
    QPainterPath frameBody;
    frameBody.moveTo(70, 40);
    frameBody.lineTo(124, 40);
    frameBody.lineTo(124, 100);
    frameBody.lineTo(96, 112);
    frameBody.lineTo(70, 112);
    frameBody.closeSubpath();
    p.drawPath(frameBody);
    p.drawRoundedRect(QRectF(80, 46, 52, 50), 8, 8);
    p.setPen(QPen(QColor(0x20, 0x22, 0x2a), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(86, 56 + i * 14), QPointF(126, 56 + i * 14));
    // Hammer.
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 2));
    QPainterPath hammer;
    hammer.moveTo(70, 44);
    hammer.lineTo(52, 28);
    hammer.lineTo(60, 24);
    hammer.lineTo(78, 40);
    hammer.closeSubpath();
    p.drawPath(hammer);
    // Trigger guard and trigger.
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: starting at 180° and sweeping 180° draws the
    // lower half of the ellipse as the trigger guard.
    p.drawArc(QRectF(82, 96, 40, 34), 180 * 16, 180 * 16);
    p.drawLine(QPointF(100, 104), QPointF(96, 120));
    // Grip in walnut.
    QLinearGradient wood(20, 100, 80, 160);
    wood.setColorAt(0, QColor(0x8a, 0x4a, 0x1c));
    wood.setColorAt(1, QColor(0x3a, 0x18, 0x06));
    p.setBrush(wood);
    QPainterPath grip;
    grip.moveTo(72, 100);
    grip.cubicTo(60, 120, 44, 150, 28, 164);
    grip.lineTo(6, 156);
    grip.cubicTo(24, 130, 40, 96, 56, 40);
    grip.lineTo(72, 40);
    grip.closeSubpath();
    p.drawPath(grip);
    p.setPen(QPen(QColor(0x2a, 0x10, 0x02, 160), 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(38 + i * 4, 112 + i * 6), QPointF(56 + i * 3, 98 + i * 6));

    // The shots fired so far: one mark per pull along the barrel.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(150 + i * 22, 150);
        p.setPen(QPen(QColor(0xf2, 0xc8, 0x4b), 1.5));
        // Marks below the frame number are lit, so frame 0 lights none and any frame of 6 or more
        // lights all six.
        p.setBrush(i < frame ? QColor(0xe0, 0x20, 0x10) : QColor(0x20, 0x06, 0x06));
        p.drawEllipse(c, 7, 7);
    }
    if (frame > 0) {
        // Smoke from the muzzle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0xe0, 0xe0, 70));
        p.drawEllipse(QPointF(298, 48), 10, 8);
        p.drawEllipse(QPointF(292, 36), 7, 6);
    }
    p.restore();
}

void paintDrum(QPainter& p, const QRectF& r, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    // The radius leaves 2 pixels inside the shorter side for the outline pen.
    const qreal R = std::min(r.width(), r.height()) / 2 - 2;
    QRadialGradient g(c + QPointF(-R / 3, -R / 3), R * 1.4);
    g.setColorAt(0, QColor(0xe4, 0xe8, 0xf0));
    g.setColorAt(0.6, QColor(0x70, 0x76, 0x84));
    g.setColorAt(1, QColor(0x20, 0x22, 0x2a));
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 2));
    p.setBrush(g);
    p.drawEllipse(c, R, R);
    // Each frame turns the drum by 30°, so 12 frames make one full turn; the six chambers are 60°
    // apart, so the holes line up again every two frames and only the brass cartridge shows the
    // difference.
    const qreal turn = frame * M_PI / 6;
    for (int i = 0; i < 6; ++i) {
        const qreal a = turn + i * M_PI / 3;
        const QPointF h = c + QPointF(std::cos(a), std::sin(a)) * R * 0.55;
        QRadialGradient hole(h, R * 0.2);
        hole.setColorAt(0, QColor(0, 0, 0));
        hole.setColorAt(1, QColor(0x30, 0x30, 0x36));
        p.setBrush(hole);
        p.drawEllipse(h, R * 0.19, R * 0.19);
        // One brass cartridge in the chamber under the hammer.
        if (i == 0) {
            p.setBrush(QColor(0xd8, 0xa8, 0x30));
            p.drawEllipse(h, R * 0.12, R * 0.12);
        }
    }
    p.setBrush(QColor(0x30, 0x32, 0x3a));
    p.drawEllipse(c, R * 0.14, R * 0.14);
    p.restore();
}

}  // namespace dealora
