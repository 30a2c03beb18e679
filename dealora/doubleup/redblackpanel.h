#pragma once
// The pictures of the card table (RdBl) where Red-Black and Big-Small are
// played: green baize with a gold rim, the places of the row and a fanned
// hand of cards beside the deck.

#include <QGraphicsItem>

namespace dealora {

class CardTableFelt : public QGraphicsObject {
public:
    CardTableFelt(const QRectF& rect, QGraphicsItem* parent);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF rect_;
};

// A fan of five card backs (the hand of cards on the table's corner).
void paintCardFan(QPainter& painter, const QPointF& pivot, qreal cardHeight);

}  // namespace dealora
