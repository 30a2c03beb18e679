#pragma once
// The view of a game table: one 800 x 600 scene scaled to fit the widget
// with its aspect kept, black letterbox around it, no scroll bars. The felt
// (or any backdrop) is painted by the scene's own background painter.
//
// With CARDGAMES_REPORT_FIRST_FRAME set, the program prints "first-frame"
// and the CPU time it has used so far (ms) on standard output once its
// first frame is painted, by the view or by a
// start screen over it (bench/atrest.py waits for it).

#include <QGraphicsView>
#include <functional>

namespace core {

class GameView : public QGraphicsView {
    Q_OBJECT
public:
    explicit GameView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // Paints the table under the items (scene coordinates, 800 x 600).
    void setBackdrop(std::function<void(QPainter&, const QRectF&)> painter);

signals:
    // A press on the table where no item takes the mouse.
    void backgroundPressed(Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    std::function<void(QPainter&, const QRectF&)> backdrop_;
};

// The first painted frame of the program, reported once.
void reportFirstFrame();

}  // namespace core
