#pragma once
// The pictures of Russian roulette (RusRul): the table, the revolver whose
// frames show the shots fired (frame 0 none, frame n the n-th pull) and the
// drum that turns once at every pull.

#include <QGraphicsItem>

namespace dealora {

class RouletteBaize : public QGraphicsObject {
public:
    RouletteBaize(const QRectF& rect, QGraphicsItem* parent);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF rect_;
};

void paintRevolver(QPainter& painter, const QRectF& rect, int frame);   // 7 frames
void paintDrum(QPainter& painter, const QRectF& rect, int frame);       // 12 frames, one turn

}  // namespace dealora
