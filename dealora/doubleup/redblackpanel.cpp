/*
 * Paints the Red-Black card table's felt as a graphics item: a green radial gradient, the row's
 * seven dashed places numbered 1..7, and a fan of five card backs. paintCardFan draws that fan
 * around a pivot point and is also callable on its own.
 */
#include "redblackpanel.h"

#include <QPainter>
#include <QRadialGradient>

namespace dealora {

CardTableFelt::CardTableFelt(const QRectF& rect, QGraphicsItem* parent) : QGraphicsObject(parent), rect_(rect)
{
    // The felt takes no mouse button, so presses are not accepted by it.
    setAcceptedMouseButtons(Qt::NoButton);
}

void CardTableFelt::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect_.adjusted(5, 5, -5, -5);
    QRadialGradient felt(r.center(), r.width() * 0.7);
    felt.setColorAt(0, QColor(0x1c, 0x86, 0x46));
    felt.setColorAt(1, QColor(0x04, 0x34, 0x18));
    p.setPen(QPen(QColor(0x02, 0x20, 0x0c), 2));
    p.setBrush(felt);
    p.drawRoundedRect(r, 8, 8);
    // The printed places of the row.
    p.setPen(QPen(QColor(0xf2, 0xe8, 0xa0, 70), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Places start 56 px apart but are 78 px wide, so neighbours overlap by 22 px; place 7 spans x
    // 460..538.
    for (int k = 0; k < 7; ++k)
        p.drawRoundedRect(QRectF(124 + k * 56, 32, 78, 106), 5, 5);
    p.setPen(QColor(0xf2, 0xe8, 0xa0, 110));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    for (int k = 0; k < 7; ++k)
        p.drawText(QRectF(124 + k * 56, 140, 56, 14), Qt::AlignCenter, QString::number(k + 1));
    paintCardFan(p, QPointF(r.left() + 54, r.bottom() - 4), 56);
    p.restore();
}

void paintCardFan(QPainter& p, const QPointF& pivot, qreal h)
{
    const qreal w = h * 0.7;
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        // The five cards turn -36, -18, 0, 18 and 36 degrees about the pivot at their bottom edge;
        // each is h tall and 0.7h wide.
        p.rotate(-36 + i * 18);
        const QRectF card(-w / 2, -h, w, h);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
        p.setBrush(QColor(0xfa, 0xf6, 0xea));
        p.drawRoundedRect(card, 4, 4);
        const QRectF inner = card.adjusted(4, 4, -4, -4);
        QLinearGradient g(inner.topLeft(), inner.bottomRight());
        // Even cards get a blue back and odd cards a red one.
        g.setColorAt(0, i % 2 ? QColor(0xb0, 0x10, 0x10) : QColor(0x12, 0x26, 0x86));
        g.setColorAt(1, i % 2 ? QColor(0x60, 0x04, 0x04) : QColor(0x06, 0x0e, 0x44));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(inner, 2, 2);
        p.setPen(QPen(QColor(0xf2, 0xc8, 0x4b, 160), 1));
        p.drawLine(inner.topLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomLeft());
        p.restore();
    }
}

}  // namespace dealora
