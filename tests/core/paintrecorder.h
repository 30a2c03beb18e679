#pragma once
// Remembers the areas a widget repaints (install it as an event filter on
// the view's viewport): what a change costs on screen.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace core::testing {

class PaintRecorder : public QObject {
public:
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

}  // namespace core::testing
