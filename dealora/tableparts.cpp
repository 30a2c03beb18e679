/*
 * Paints the table's background and one frame of the pay-hint chevrons straight onto a caller's
 * QPainter, keeping no state between calls. paintCabinet layers its parts in order: the cloth, the
 * woven lines, the button deck with its gold edge, then the rim, each drawn over the last. The
 * arrows' look depends only on the frame number and the rectangle passed in.
 */
#include "tableparts.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace dealora {

// ---- painters -----------------------------------------------------------

void paintCabinet(QPainter& p, const QRectF& area)
{
    // The hint stays set on the caller's painter after this returns, together with the pen and
    // brush left by the last step.
    p.setRenderHint(QPainter::Antialiasing);
    // Royal blue cloth, lit from above the cards.
    QRadialGradient cloth(area.center() + QPointF(0, -20), area.width() * 0.68);
    cloth.setColorAt(0.0, QColor(0x24, 0x36, 0x9c));
    cloth.setColorAt(0.55, QColor(0x12, 0x1c, 0x62));
    cloth.setColorAt(1.0, QColor(0x04, 0x07, 0x22));
    p.fillRect(area, cloth);

    // A faint woven diamond pattern.
    p.setPen(QPen(QColor(255, 255, 255, 9), 1));
    const qreal step = 22;
    // Each pass draws one line of each diagonal, both at 45 degrees, since they run `height`
    // across and `height` down. Starting one height left of the area lets the lines that enter
    // from the left also cover the bottom-left corner.
    for (qreal x = area.left() - area.height(); x < area.right(); x += step) {
        p.drawLine(QPointF(x, area.top()), QPointF(x + area.height(), area.bottom()));
        p.drawLine(QPointF(x + area.height(), area.top()), QPointF(x, area.bottom()));
    }

    // The button deck at the bottom.
    const QRectF deck(area.left(), area.bottom() - 78, area.width(), 78);
    QLinearGradient dg(deck.topLeft(), deck.bottomLeft());
    dg.setColorAt(0, QColor(0x1a, 0x12, 0x08));
    dg.setColorAt(0.15, QColor(0x0c, 0x08, 0x04));
    dg.setColorAt(1, QColor(0x02, 0x02, 0x02));
    p.fillRect(deck, dg);
    QLinearGradient gold(deck.topLeft(), deck.topRight());
    gold.setColorAt(0, QColor(0x7a, 0x55, 0x10));
    gold.setColorAt(0.5, QColor(0xf6, 0xd3, 0x6a));
    gold.setColorAt(1, QColor(0x7a, 0x55, 0x10));
    p.setPen(QPen(QBrush(gold), 2));
    p.drawLine(deck.topLeft() + QPointF(0, 1), deck.topRight() + QPointF(0, 1));

    // The cabinet rim: black edge, then a thin gold line.
    p.setBrush(Qt::NoBrush);
    // A 6 px pen centred 3 px inside the edge covers the outer 6 px, and the gold line at 6.5 px
    // lies just inside that band.
    p.setPen(QPen(QColor(0, 0, 0), 6));
    p.drawRect(area.adjusted(3, 3, -3, -3));
    QLinearGradient rim(area.topLeft(), area.bottomRight());
    rim.setColorAt(0, QColor(0xf6, 0xd3, 0x6a));
    rim.setColorAt(0.5, QColor(0x8a, 0x62, 0x18));
    rim.setColorAt(1, QColor(0xf6, 0xd3, 0x6a));
    p.setPen(QPen(QBrush(rim), 1.6));
    p.drawRoundedRect(area.adjusted(6.5, 6.5, -6.5, -6.5), 6, 6);
}

void paintPayArrows(QPainter& p, const QRectF& r, int frame)
{
    // Three chevrons marching to the right, towards the pay button.
    const int count = 3;
    // The width is split into count + 0.6 slots so that the last chevron, whose tip reaches 0.87
    // of a slot, still fits. A 68 px rectangle gives w of about 18.9.
    const qreal w = r.width() / (count + 0.6);
    const qreal h = r.height() * 0.8;
    for (int i = 0; i < count; ++i) {
        // Chevron i is brightest when frame equals i, and the +6 keeps the phase non-negative for
        // frames 0 to 5. For frame 1, chevron 0 has phase 1 (alpha 185), chevron 1 has phase 0
        // (alpha 255) and chevron 2 has phase 5 (alpha 60).
        const int phase = (frame - i + 6) % 6;
        const int alpha = phase < 3 ? 255 - phase * 70 : 60;
        const qreal x = r.left() + i * w + 2;
        const qreal cy = r.center().y();
        QPainterPath path;
        // The outline runs down the outer edge to the tip, then back along an inner edge offset by
        // 0.32 of a slot, which closes a hollow chevron band.
        path.moveTo(x, cy - h / 2);
        path.lineTo(x + w * 0.55, cy);
        path.lineTo(x, cy + h / 2);
        path.lineTo(x + w * 0.32, cy + h / 2);
        path.lineTo(x + w * 0.87, cy);
        path.lineTo(x + w * 0.32, cy - h / 2);
        path.closeSubpath();
        p.setPen(QPen(QColor(0x40, 0x20, 0x00, alpha), 1));
        p.setBrush(QColor(0xff, 0xd2, 0x30, alpha));
        p.drawPath(path);
    }
}

}  // namespace dealora
