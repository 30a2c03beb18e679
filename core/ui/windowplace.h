#pragma once
// Where a window of the game opens: over the game's window, inside the
// screen's free area, so its buttons are never below the screen's edge (a
// small screen or a tall panel gets a smaller window).

#include <QSize>

class QWidget;

namespace core {

// Gives `window` the size it wants, or less where the free area of its
// screen is smaller (never below `smallest`), and centres it over its
// parent (the screen when the parent is not shown), inside the free area.
void placeOverParent(QWidget& window, QSize wanted, QSize smallest = {320, 240});

}  // namespace core
