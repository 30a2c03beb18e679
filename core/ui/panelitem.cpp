/*
 * Paints a framed plate and decides whether it swallows presses. Each setter only stores a look
 * and calls update(). paintPlate draws, in order: the shadow, the fill (one brush if set, else the
 * gradient), the outer border and the optional inner line. setTakesPresses and mousePressEvent
 * share one flag, which decides whether presses stop at the plate.
 */
#include "panelitem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace core {

PanelItem::PanelItem(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsObject(parent), rect_(rect)
{
    setObjectName(name);
    // A plate takes no clicks: a press on it reaches what lies below.
    setAcceptedMouseButtons(Qt::NoButton);
    // Plates rarely change: copied from a picture at the screen's
    // resolution whenever something over them is redrawn.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

// Grows 3 px on every side for the border's antialiasing and to reach the shadow offset by (3, 4).
// With the device cache, drawing outside this area is lost.
QRectF PanelItem::boundingRect() const { return rect_.adjusted(-3, -3, 6, 7); }

void PanelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) { paintPlate(*painter); }

void PanelItem::paintPlate(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (shadow_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        // Two stacked shadows: a wide one offset (3, 4) and a second offset (1.5, 2) and grown by
        // 1 px, so the shadow is darker close to the plate.
        painter.drawRoundedRect(rect_.translated(3, 4), radius_, radius_);
        painter.setBrush(QColor(0, 0, 0, 50));
        painter.drawRoundedRect(rect_.translated(1.5, 2).adjusted(-1, -1, 1, 1), radius_, radius_);
    }
    // A set brush takes precedence; setColors resets fill_ to NoBrush, which brings the gradient
    // back.
    if (fill_.style() != Qt::NoBrush) {
        painter.setBrush(fill_);
    } else {
        QLinearGradient g(rect_.topLeft(), rect_.bottomLeft());
        g.setColorAt(0, top_);
        g.setColorAt(1, bottom_);
        painter.setBrush(g);
    }
    // A pen is centred on its path, so the rect is inset by half the pen's width to keep the
    // stroke inside rect_; a 2 px pen insets 1 px.
    const qreal half = outer_.style() == Qt::NoPen ? 0 : outer_.widthF() / 2;
    painter.setPen(outer_);
    painter.drawRoundedRect(rect_.adjusted(half, half, -half, -half), radius_, radius_);
    if (inner_.style() != Qt::NoPen) {
        // With a 2 px outer and a 1 px inner pen, inset = 2 + 0.5 + 1 = 3.5, and radius 8 becomes
        // 4.5; the radius is kept at least 1.
        const qreal inset = outer_.widthF() + inner_.widthF() / 2 + 1;
        const qreal radius = std::max<qreal>(radius_ - inset, 1);
        // Unfilled, or the inner line would cover the plate's fill.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(inner_);
        painter.drawRoundedRect(rect_.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}

void PanelItem::setColors(const QColor& top, const QColor& bottom)
{
    top_ = top;
    bottom_ = bottom;
    fill_ = Qt::NoBrush;
    update();
}

void PanelItem::setFill(const QBrush& fill)
{
    fill_ = fill;
    update();
}

void PanelItem::setBorder(const QPen& outer, const QPen& inner)
{
    outer_ = outer;
    inner_ = inner;
    update();
}

void PanelItem::setRadius(qreal radius)
{
    radius_ = radius;
    update();
}

void PanelItem::setTakesPresses(bool on)
{
    takesPresses_ = on;
    // On: all buttons and hover stop at the plate, which shows an arrow over whatever cursor lies
    // below. Off: everything passes through again.
    setAcceptedMouseButtons(on ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(on);
    if (on)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
}

void PanelItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepting keeps the press from going on to items below the plate.
    if (takesPresses_)
        event->accept();
    else
        event->ignore();
}

void PanelItem::setShadow(bool on)
{
    shadow_ = on;
    update();
}

}  // namespace core
