// SIGINT, SIGTERM and SIGHUP through a pipe into the event loop.
#include "termination.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {
// Read end first, write end second; -1 until the first instance creates the pipe, which later
// instances reuse.
int pipeFds[2] = {-1, -1};
// Set by the handler on the first signal; while it is set, a further signal exits at once.
volatile std::sig_atomic_t pending = 0;
constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onTerminationSignal(int signalNumber)
{
    // Only async-signal-safe calls run in the handler: _exit and write.
    if (pending) {
        // The first request is still unanswered: the player wants out now.
        ::_exit(128 + signalNumber);
    }
    pending = 1;
    // One byte carries the signal number, which the slot reads back.
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const auto written = ::write(pipeFds[1], &byte, 1);
}

void install(int signalNumber)
{
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}
}  // namespace

struct TerminationSignals::Watch {
    QSocketNotifier* notifier = nullptr;   // owned by the TerminationSignals
};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent), watch_(std::make_unique<Watch>())
{
    if (pipeFds[0] < 0) {
        if (::pipe(pipeFds) != 0)
            return;
        // FD_CLOEXEC keeps the pipe from child processes; O_NONBLOCK keeps the handler's write and
        // the drain loop from blocking.
        for (int fd : pipeFds) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
        }
    }
    watch_->notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(watch_->notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        // Drains every byte waiting, so signals arriving together are each delivered.
        while (::read(pipeFds[0], &byte, 1) == 1)
            deliver(byte);
    });
    for (int signalNumber : handledSignals)
        install(signalNumber);
}

TerminationSignals::~TerminationSignals()
{
    // Restores default actions; the pipe stays open for a later instance.
    for (int signalNumber : handledSignals)
        std::signal(signalNumber, SIG_DFL);
}

}  // namespace core
