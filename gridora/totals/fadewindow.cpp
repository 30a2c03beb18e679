/*
 * A modal QDialog that centres itself on its parent's screen, or else on the primary screen. On
 * each show it fades in when animated_ is set and otherwise appears fully opaque.
 */
#include "fadewindow.h"

#include "core/ui/windowfade.h"

#include <QGuiApplication>
#include <QScreen>

namespace gridora {

FadeWindow::FadeWindow(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) { setModal(true); }

void FadeWindow::centreOnScreen()
{
    const QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                       : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void FadeWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Opacity is set to 1 explicitly so the window is fully visible when the fade is off.
    if (animated_)
        core::fadeIn(*this);
    else
        setWindowOpacity(1.0);
}

}  // namespace gridora
