/*
 * Paints one frame of the ladder: a dark rounded plate, seven steps rising from left to right, and
 * a crown. The frame number is how many steps are lit; the step after them is drawn red as the
 * next one, and from frame 7 on every step is gold and the crown lights up.
 */
#include "ladderpanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dealora {

void paintLadder(QPainter& p, const QRectF& r, int frame)
{
    // save and restore leave the caller's pen, brush and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The plate.
    QLinearGradient plate(r.topLeft(), r.bottomLeft());
    plate.setColorAt(0, QColor(0x2a, 0x06, 0x06));
    plate.setColorAt(1, QColor(0x0c, 0x00, 0x00));
    p.setPen(QPen(QColor(0xf2, 0xc8, 0x4b), 2));
    p.setBrush(plate);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);

    // Seven steps rising from left to right, then the crown.
    const QRectF steps(r.left() + 10, r.top() + 8, r.width() * 0.56, r.height() - 16);
    // The steps take 56% of the width, and each is w wide with a 3 px gap to the next.
    const qreal w = steps.width() / 7;
    const bool top = frame >= 7;
    for (int i = 0; i < 7; ++i) {
        // Step i is (i+2)/9 of the area's height: the first is 2/9, the last 9/9, so the rise
        // reaches the top.
        const qreal h = steps.height() * (i + 2) / 9.0;
        const QRectF step(steps.left() + i * w + 1, steps.bottom() - h, w - 3, h);
        // At frame 3, steps 0..2 are gold, step 3 is red as the next one, and steps 4..6 are dark.
        const bool lit = top || i < frame;
        const bool next = !top && i == frame;
        QLinearGradient g(step.topLeft(), step.bottomLeft());
        if (lit) {
            g.setColorAt(0, QColor(0xff, 0xe0, 0x60));
            g.setColorAt(1, QColor(0xc0, 0x60, 0x00));
        } else if (next) {
            g.setColorAt(0, QColor(0xff, 0x50, 0x40));
            g.setColorAt(1, QColor(0x80, 0x08, 0x08));
        } else {
            g.setColorAt(0, QColor(0x50, 0x18, 0x18));
            g.setColorAt(1, QColor(0x28, 0x08, 0x08));
        }
        p.setPen(QPen(QColor(0x10, 0x00, 0x00), 1));
        p.setBrush(g);
        p.drawRoundedRect(step, 2, 2);
    }
    // The crown over the last step.
    const QPointF c(steps.right() + 16, steps.top() + 14);
    QPainterPath crown;
    crown.moveTo(c + QPointF(-12, 8));
    crown.lineTo(c + QPointF(-12, -6));
    crown.lineTo(c + QPointF(-6, 1));
    crown.lineTo(c + QPointF(0, -9));
    crown.lineTo(c + QPointF(6, 1));
    crown.lineTo(c + QPointF(12, -6));
    crown.lineTo(c + QPointF(12, 8));
    crown.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x20, 0x00), 1));
    p.setBrush(top ? QColor(0xff, 0xe0, 0x40) : QColor(0x70, 0x50, 0x20));
    p.drawPath(crown);
    p.restore();
}

}  // namespace dealora
