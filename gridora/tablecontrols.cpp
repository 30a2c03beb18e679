/*
 * Paints two table items: a clickable check box and a gold starburst badge. CheckBoxItem keeps its
 * rectangle, caption and checked flag. setChecked repaints only on a real change, and paint draws
 * a gold-rimmed box, a green tick when checked, and the caption to the right in bright or dark
 * green, all dimmed while disabled. BonusBadge draws a fourteen-pointed star stretched to fill its
 * rectangle, with BONUS written on it.
 */
#include "tablecontrols.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace gridora {

// ---- CheckBoxItem -------------------------------------------------------

CheckBoxItem::CheckBoxItem(const QString& name, const QRectF& rect, const QString& caption, QGraphicsItem* parent)
    : ClickableItem(parent), rect_(rect), caption_(caption)
{
    setObjectName(name);
    // Makes the item take clicks as a ClickableItem.
    setClickable(true);
    setCursor(Qt::PointingHandCursor);
}

QRectF CheckBoxItem::boundingRect() const { return rect_; }

// Bright green when checked and dark green when not; paint uses the same bright green for the
// tick.
QColor CheckBoxItem::captionColor() const { return checked_ ? QColor(0x00, 0xff, 0x00) : QColor(0x00, 0x80, 0x00); }

void CheckBoxItem::setChecked(bool on)
{
    // Setting the current state again does nothing and causes no repaint.
    if (checked_ == on)
        return;
    checked_ = on;
    update();
}

void CheckBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The box is at most 15 units, and 4 less than the height for short items; for example, a
    // height of 16 gives 12.
    const qreal side = std::min<qreal>(15, rect_.height() - 4);
    const QRectF box(rect_.left() + 2, rect_.center().y() - side / 2, side, side);
    // A disabled item is painted at 45% opacity. Opacity is reset at the end so later painting is
    // not dimmed.
    const qreal alpha = isEnabled() ? 1.0 : 0.45;
    painter->setOpacity(alpha);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x10, 0x10, 0x10));
    g.setColorAt(1, QColor(0x30, 0x30, 0x30));
    painter->setBrush(g);
    painter->setPen(QPen(QColor(0xd9, 0xa8, 0x3a), hovered_ ? 1.8 : 1.2));
    painter->drawRoundedRect(box, 3, 3);
    if (checked_) {
        QPainterPath tick;
        // Tick points are fractions of the side, so the tick scales with the box.
        tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.74);
        tick.lineTo(box.left() + side * 0.80, box.top() + side * 0.26);
        painter->setPen(QPen(QColor(0x00, 0xff, 0x00), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    QFont font = core::tableFont(13, QFont::Bold);
    font.setStretch(QFont::SemiCondensed);
    painter->setFont(font);
    painter->setPen(captionColor());
    // The caption fills from 2 units past the box to the right edge, on one line.
    painter->drawText(QRectF(box.right() + 2, rect_.top(), rect_.right() - box.right() - 2, rect_.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    painter->setOpacity(1);
}

// ---- BonusBadge ---------------------------------------------------------

BonusBadge::BonusBadge(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsObject(parent), rect_(rect)
{
    setObjectName(name);
}

void BonusBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect_.center();
    const qreal outer = std::min(rect_.width(), rect_.height()) / 2;
    // A gold starburst with the word on it.
    QPainterPath star;
    const int points = 14;
    // Builds 28 vertices alternating between the outer and inner (0.74) radius, starting straight
    // up. x is scaled by width/(2·outer) to fill a wide rectangle; for example, 80 x 40 gives an
    // outer radius of 20 and doubles x.
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = (i % 2) ? outer * 0.74 : outer;
        const qreal angle = M_PI * i / points - M_PI / 2;
        const QPointF p(c.x() + radius * std::cos(angle) * rect_.width() / (2 * outer),
                        c.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    QRadialGradient g(c, rect_.width() / 2);
    g.setColorAt(0, QColor(0xff, 0xf1, 0x9a));
    g.setColorAt(0.6, QColor(0xf2, 0xb8, 0x2c));
    g.setColorAt(1, QColor(0xb0, 0x6d, 0x0f));
    painter->setBrush(g);
    painter->setPen(QPen(QColor(0x7a, 0x3a, 0x00), 1.5));
    painter->drawPath(star);
    // The font size follows the badge's height, at 0.26 of it.
    painter->setFont(core::tableFont(rect_.height() * 0.26, QFont::Black, true));
    painter->setPen(QColor(0x8b, 0x00, 0x00));
    painter->drawText(rect_, Qt::AlignCenter, QStringLiteral("BONUS"));
}

}  // namespace gridora
