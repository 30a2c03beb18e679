#pragma once
// A framed plate: a rounded rectangle filled with a vertical gradient (or
// one flat brush), an optional bevelled border and a soft drop shadow.

#include <QBrush>
#include <QGraphicsObject>
#include <QPen>

namespace core {

class PanelItem : public QGraphicsObject {
    Q_OBJECT
public:
    PanelItem(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void setColors(const QColor& top, const QColor& bottom);
    // One brush instead of the gradient (until setColors is called again).
    void setFill(const QBrush& fill);
    void setBorder(const QPen& outer, const QPen& inner = Qt::NoPen);
    void setRadius(qreal radius);
    void setShadow(bool on);
    // A panel that holds buttons is a window of its own: a press or the
    // pointer on its plate stops there and reaches nothing lying below.
    void setTakesPresses(bool on);
    QRectF rect() const { return rect_; }

protected:
    void paintPlate(QPainter& painter) const;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF rect_;
    QColor top_{0x10, 0x22, 0x70}, bottom_{0x06, 0x0e, 0x3a};
    QBrush fill_ = Qt::NoBrush;
    QPen outer_{QColor(0xd8, 0xa8, 0x30), 2};
    QPen inner_ = Qt::NoPen;
    qreal radius_ = 8;
    bool shadow_ = true;
    bool takesPresses_ = false;
};

}  // namespace core
