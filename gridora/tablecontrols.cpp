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
    setClickable(true);
    setCursor(Qt::PointingHandCursor);
}

QRectF CheckBoxItem::boundingRect() const { return rect_; }

QColor CheckBoxItem::captionColor() const { return checked_ ? QColor(0x00, 0xff, 0x00) : QColor(0x00, 0x80, 0x00); }

void CheckBoxItem::setChecked(bool on)
{
    if (checked_ == on)
        return;
    checked_ = on;
    update();
}

void CheckBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min<qreal>(15, rect_.height() - 4);
    const QRectF box(rect_.left() + 2, rect_.center().y() - side / 2, side, side);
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
    painter->drawText(QRectF(box.right() + 2, rect_.top(), rect_.right() - box.right() - 2, rect_.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    painter->setOpacity(1);
}

// ---- ShieldItem ---------------------------------------------------------

ShieldItem::ShieldItem(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : ClickableItem(parent), rect_(rect)
{
    setObjectName(name);
    setClickable(true);   // takes the clicks meant for what lies below
}

// ---- BackgroundItem -----------------------------------------------------

BackgroundItem::BackgroundItem(const QRectF& rect, QGraphicsItem* parent) : QGraphicsObject(parent), rect_(rect)
{
    setObjectName(QStringLiteral("Image1"));
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(true);
}

void BackgroundItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) { emit mouseMoved(); }
void BackgroundItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) { emit mouseMoved(); }

// ---- LedDisplay ---------------------------------------------------------

LedDisplay::LedDisplay(const QString& name, const QRectF& rect, const QString& caption, QGraphicsItem* parent)
    : TextItem(name, rect, QStringLiteral("0"), parent), caption_(caption)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(static_cast<int>(rect.height() * 0.66));
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPadding(8);
    setColor(QColor(0x00, 0xff, 0x00));
}

void LedDisplay::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // Bezel and dark glass.
    QLinearGradient bezel(r.topLeft(), r.bottomLeft());
    bezel.setColorAt(0, QColor(0xf4, 0xd0, 0x6a));
    bezel.setColorAt(1, QColor(0x8a, 0x5a, 0x10));
    painter->setPen(Qt::NoPen);
    painter->setBrush(bezel);
    painter->drawRoundedRect(r.adjusted(-3, -3, 3, 3), 6, 6);
    QLinearGradient glass(r.topLeft(), r.bottomLeft());
    glass.setColorAt(0, QColor(0x02, 0x0a, 0x04));
    glass.setColorAt(1, QColor(0x08, 0x1a, 0x0c));
    painter->setBrush(glass);
    painter->drawRoundedRect(r, 4, 4);
    // Caption in the corner of the glass.
    painter->setFont(core::tableFont(9, QFont::Bold));
    painter->setPen(QColor(0xd9, 0xa8, 0x3a));
    painter->drawText(r.adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
    // Unlit segments behind the lit digits.
    painter->setFont(font());
    painter->setPen(QColor(color().red(), color().green(), color().blue(), 26));
    painter->drawText(r.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("888888"));
    // Glow, then the digits.
    painter->setPen(QColor(color().red(), color().green(), color().blue(), 70));
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter->drawText(r.adjusted(8, 0, -8, 0).translated(d), Qt::AlignRight | Qt::AlignVCenter, text());
    TextItem::paint(painter, option, widget);
    // A sheen across the glass.
    QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(sheen);
    painter->drawRoundedRect(QRectF(r.left() + 2, r.top() + 1, r.width() - 4, r.height() / 2), 3, 3);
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
    painter->setFont(core::tableFont(rect_.height() * 0.26, QFont::Black, true));
    painter->setPen(QColor(0x8b, 0x00, 0x00));
    painter->drawText(rect_, Qt::AlignCenter, QStringLiteral("BONUS"));
}

}  // namespace gridora
