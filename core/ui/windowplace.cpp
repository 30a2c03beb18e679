/*
 * Sizes a window to fit its screen's free area and centres it over its parent, clamped inside that
 * area.
 */
#include "windowplace.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace core {

void placeOverParent(QWidget& window, QSize wanted, QSize smallest)
{
    QWidget* parent = window.parentWidget();
    QScreen* s = parent ? parent->screen() : window.screen();
    if (!s) {
        window.resize(wanted);
        return;
    }
    const QRect free = s->availableGeometry();
    // Room for the window's frame and caption around the client area.
    const QSize size = wanted.boundedTo(free.size() - QSize(40, 60)).expandedTo(smallest);
    window.resize(size);
    const QRect around = parent && parent->isVisible() ? parent->frameGeometry() : free;
    QRect placed(QPoint(), size);
    placed.moveCenter(around.center());
    // The max keeps the clamp's range valid when the window is wider than the free area; the
    // window then sits at the free area's left edge.
    placed.moveLeft(std::clamp(placed.left(), free.left(), std::max(free.left(), free.right() - size.width())));
    placed.moveTop(std::clamp(placed.top(), free.top(), std::max(free.top(), free.bottom() - size.height())));
    window.move(placed.topLeft());
}

}  // namespace core
