// The console's control events through the GUI thread's event loop.
//
// Windows calls the handler on a thread of its own. The handler posts the
// request to the watcher's (GUI) thread; for a closing console window, a
// logoff or a shutdown it then waits for the game to close, because Windows
// ends the process as soon as the handler returns (and at the latest some
// five seconds after a console window is closed).
#include "termination.h"

#include <QMetaObject>

#include <csignal>
#include <cstdlib>
#include <mutex>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace core {

namespace {
// A little less than the time Windows grants a closing console.
constexpr DWORD ClosingWaitMs = 4500;

std::mutex watcherMutex;
TerminationSignals* watcher = nullptr;   // guarded by watcherMutex
bool pending = false;                    // guarded by watcherMutex
HANDLE closed = nullptr;                 // signalled once the game has closed

bool endsTheSession(DWORD event)
{
    return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}
}  // namespace

struct TerminationSignals::Watch {
    static BOOL WINAPI onConsoleEvent(DWORD event)
    {
        int signalNumber = 0;
        if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
            signalNumber = SIGINT;
        else if (endsTheSession(event))
            signalNumber = SIGTERM;
        else
            return FALSE;
        {
            const std::lock_guard<std::mutex> lock(watcherMutex);
            if (!watcher)
                return FALSE;   // no game to tell: Windows' own answer
            if (pending) {
                // The first request is still unanswered: the player wants out now.
                std::_Exit(128 + signalNumber);
            }
            pending = true;
            TerminationSignals* target = watcher;
            QMetaObject::invokeMethod(
                target, [target, signalNumber] { target->deliver(signalNumber); }, Qt::QueuedConnection);
        }
        if (endsTheSession(event) && closed)
            ::WaitForSingleObject(closed, ClosingWaitMs);
        return TRUE;
    }
};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent), watch_(std::make_unique<Watch>())
{
    {
        const std::lock_guard<std::mutex> lock(watcherMutex);
        watcher = this;
    }
    if (!closed)
        closed = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    else
        ::ResetEvent(closed);
    ::SetConsoleCtrlHandler(&Watch::onConsoleEvent, TRUE);
}

TerminationSignals::~TerminationSignals()
{
    ::SetConsoleCtrlHandler(&Watch::onConsoleEvent, FALSE);
    {
        const std::lock_guard<std::mutex> lock(watcherMutex);
        watcher = nullptr;
    }
    // The game has closed: a handler waiting for that may return now.
    if (closed)
        ::SetEvent(closed);
}

}  // namespace core
