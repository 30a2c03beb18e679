/*
 * A modal QDialog, borderless by default, that centres itself on its parent's screen or else on
 * the primary screen.
 */
#include "modalwindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace gridora {

ModalWindow::ModalWindow(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) { setModal(true); }

void ModalWindow::centreOnScreen()
{
    const QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                       : QGuiApplication::primaryScreen();
    // If there is no screen at all, the window keeps its position.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // For example, a 466 x 448 window on a 1920 x 1080 screen at 0, 0 moves to 727, 316.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

}  // namespace gridora
