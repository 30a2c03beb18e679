#pragma once
// PyramidView: the ladder of a double-up series on the table, a pyramid of
// five tiers (x2, x4, x8, x16, x50) with six frames: frame k lights the k
// lowest tiers. Running, it shows its frames one after the other, each for
// its own time (the top one longest), over and over; once a whole round of
// them has been painted with nothing else over the pyramid, each frame is
// copied from a picture kept in the display server (core::RestingFrames),
// while the player waits at the top with the music.

#include <QGraphicsObject>
#include <QTimer>
#include <memory>

namespace core {
class RestingFrames;
}

namespace gridora {

class PyramidView : public QGraphicsObject {
    Q_OBJECT
public:
    PyramidView(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~PyramidView() override;

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void start();
    void stop();
    void rewind() { setFrame(0); }
    bool isRunning() const { return running_; }
    int frame() const { return frame_; }
    void setFrame(int frame);
    // The next frame, as the timer shows it.
    void advance();
    // Whether the frames are copied from pictures in the display server.
    bool isCopiedInServer() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:

    QRectF rect_;
    int frame_ = 0;
    bool running_ = false;
    QTimer timer_;
    std::unique_ptr<core::RestingFrames> resting_;
};

// Draws frame 0..5 of the pyramid into `area`; with `exposed`, only the
// tiers and the star that reach into it.
// What changes on the way from one frame to another (empty for none).
QRectF pyramidChange(const QRectF& area, int from, int to);
void paintPyramid(QPainter& painter, const QRectF& area, int frame, const QRectF& exposed = QRectF());
// The jackpot indicator "jpota": a gold star with "JP" on it.
void paintJackpotIndicator(QPainter& painter, const QRectF& area);

}  // namespace gridora
