#pragma once
// The looks of an item that keeps changing while the table rests (the pay
// hint's arrows), kept as pictures in the X server.
//
// At rest such an animation is the program's only work, and every frame
// through Qt's repaint (the scene, the window's picture, sending the changed
// pixels) costs several times what the wake-up costs. Once the item has gone
// through its looks with nothing else painted over its area, each look is
// taken exactly as the view paints it and handed to the server; from then
// on a frame is one copy inside the server. Anything the view paints over
// that area (a label under the arrows changing, a cover, a new size) makes
// the pictures stale: they are dropped and the frames go through Qt again
// until the area is quiet for a whole round of looks.
//
// Only on X11 with the usual 24-bit colour screens; elsewhere, and while
// the pictures cannot be used, show() repaints the ordinary way.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

class QGraphicsItem;
class QWidget;

namespace core {

class RestingFrames : public QObject {
public:
    // showLook sets the item's look without asking for a repaint.
    using ShowLook = std::function<void(int look)>;
    RestingFrames(QGraphicsItem* item, int looks, ShowLook showLook);
    ~RestingFrames() override;

    // Whether this display can keep the pictures at all.
    static bool supported();

    // Puts the look on screen: a copy in the server when the pictures are
    // fresh, else a repaint through the view (or a queued update when no
    // view shows the item). The look must already be the item's own.
    void show(int look);
    // Whether the next show() is a copy in the server.
    bool ready() const { return !pictures_.empty(); }
    // Drops the pictures (the item is hidden or stopped).
    void forget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool capture(int currentLook);
    QRect areaIn(QWidget* viewport) const;
    void watch(QWidget* viewport);

    QGraphicsItem* item_;
    int looks_;
    ShowLook showLook_;
    int quietShows_ = 0;
    bool ownPaint_ = false;
    QPointer<QWidget> watched_;
    // The pictures and where they go.
    std::vector<std::uint32_t> pictures_;
    std::uint32_t target_ = 0;   // the native window
    std::uint32_t copier_ = 0;   // its graphics context
    QRect area_;                 // in the viewport
    QPoint at_;                  // in the native window
};

}  // namespace core
