#include "pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace core {

double Pause::scale_ = 1.0;

void Pause::setTimeScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
double Pause::timeScale() { return scale_; }

namespace {
void waitInLoop(int ms, QEventLoop::ProcessEventsFlags flags)
{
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

void Pause::delay(int ms) { waitInLoop(ms, QEventLoop::AllEvents); }

void Pause::sleep(int ms) { waitInLoop(ms, QEventLoop::ExcludeUserInputEvents); }

void Pause::processEvents() { QCoreApplication::processEvents(); }

}  // namespace core
