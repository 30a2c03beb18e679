#pragma once
// A transparent click-taker: an empty area lying over controls that takes
// their clicks while it is visible and lets them through while hidden.

#include "tableitems.h"

namespace core {

// While visible it takes the clicks meant for what lies below and only
// reports them (clicked); hidden, the clicks reach the controls again. A
// tiny one serves as a hidden hot spot.
class ShieldItem : public ClickableItem {
    Q_OBJECT
public:
    ShieldItem(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QRectF rect_;
};

}  // namespace core
