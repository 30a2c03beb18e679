#pragma once
// PyramidView: the ladder of a double-up series on the table, a pyramid of
// five tiers (x2, x4, x8, x16, x50) with six frames: frame k lights the k
// lowest tiers. Running, it shows its frames one after the other, each for
// its own time (the top one longest), over and over.

#include <QGraphicsObject>
#include <QTimer>

namespace gridora {

class PyramidView : public QGraphicsObject {
    Q_OBJECT
public:
    PyramidView(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void start();
    void stop();
    void rewind() { setFrame(0); }
    bool isRunning() const { return running_; }
    int frame() const { return frame_; }
    void setFrame(int frame);

private:
    void advance();

    QRectF rect_;
    int frame_ = 0;
    bool running_ = false;
    QTimer timer_;
};

// Draws frame 0..5 of the pyramid into `area`; with `exposed`, only the
// tiers and the star that reach into it.
// What changes on the way from one frame to another (empty for none).
QRectF pyramidChange(const QRectF& area, int from, int to);
void paintPyramid(QPainter& painter, const QRectF& area, int frame, const QRectF& exposed = QRectF());
// The jackpot indicator "jpota": a gold star with "JP" on it.
void paintJackpotIndicator(QPainter& painter, const QRectF& area);

}  // namespace gridora
