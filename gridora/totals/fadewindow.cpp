#include "fadewindow.h"

#include "core/platform/pause.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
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
    // At time scale 0 (tests) nothing runs over time.
    if (!animated_ || core::Pause::timeScale() <= 0) {
        setWindowOpacity(1.0);
        return;
    }
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(180);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace gridora
