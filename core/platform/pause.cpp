/*
 * Each pause first tells the hook, then waits in a nested event loop that a single-shot timer
 * ends, its length multiplied by the global time scale.
 */
#include "pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace core {

double Pause::scale_ = 1.0;

namespace {
PauseHook& hook()
{
    // Built on first use, so it exists before any static code can set it.
    static PauseHook h;
    return h;
}
}  // namespace

PauseHook Pause::setHook(PauseHook h)
{
    PauseHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

// The hook runs outside itself: a pause inside the hook reports nothing.
void Pause::notify(PauseKind kind, int ms)
{
    if (!hook())
        return;
    // The hook is moved out while it runs, so a pause it causes finds no hook.
    PauseHook running = std::move(hook());
    hook() = nullptr;
    running(kind, ms);
    // A hook set from inside the running one stays; otherwise the old one is put back.
    if (!hook())
        hook() = std::move(running);
}

void Pause::setTimeScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
double Pause::timeScale() { return scale_; }

namespace {
void waitInLoop(int ms, QEventLoop::ProcessEventsFlags flags)
{
    // At scale 0.04, a wait of 10 ms rounds to 0, so events get just one turn and nothing waits.
    const int scaled = static_cast<int>(std::lround(ms * Pause::timeScale()));
    if (scaled <= 0) {
        QCoreApplication::processEvents(flags);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(scaled);
    loop.exec(flags);
}
}  // namespace

void Pause::delay(int ms)
{
    notify(PauseKind::Delay, ms);
    waitInLoop(ms, QEventLoop::AllEvents);
}

void Pause::sleep(int ms)
{
    notify(PauseKind::Sleep, ms);
    waitInLoop(ms, QEventLoop::ExcludeUserInputEvents);
}

void Pause::processEvents()
{
    notify(PauseKind::Events, 0);
    QCoreApplication::processEvents();
}

}  // namespace core
