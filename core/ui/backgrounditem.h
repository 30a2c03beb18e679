#pragma once

#include <QGraphicsObject>

namespace core {

// The cloth under everything: the felt itself is painted by the view; this
// item reports mouse movement over the bare table. It takes no mouse
// button: a press on it reaches the view as a background press (which
// drags the window).
class BackgroundItem : public QGraphicsObject {
    Q_OBJECT
public:
    BackgroundItem(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

signals:
    void mouseMoved();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QRectF rect_;
};

}  // namespace core
