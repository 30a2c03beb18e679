/*
 * Fades dialogs in as they show: fadeIn animates a window's opacity from 0 to 1, and WindowFade,
 * installed as an event filter by watch(), calls it on each Show of a watched dialog while
 * enabled, and otherwise sets full opacity.
 */
#include "windowfade.h"

#include "core/platform/pause.h"

#include <QDialog>
#include <QEvent>
#include <QPropertyAnimation>

namespace core {

namespace {
constexpr int FadeMs = 180;
}

void fadeIn(QWidget& window)
{
    // At time scale 0 (tests) nothing runs over time.
    if (Pause::timeScale() <= 0) {
        window.setWindowOpacity(1.0);
        return;
    }
    // Parented to the window, so it goes with the window; DeleteWhenStopped frees it once the 180
    // ms have run.
    auto* fade = new QPropertyAnimation(&window, "windowOpacity", &window);
    fade->setDuration(FadeMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void WindowFade::watch(QDialog& window) { window.installEventFilter(this); }

bool WindowFade::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QDialog*>(watched);
    if (!window || event->type() != QEvent::Show)
        return false;
    if (enabled_)
        fadeIn(*window);
    else
        window->setWindowOpacity(1.0);
    return false;
}

}  // namespace core
