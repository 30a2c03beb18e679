#pragma once
// The system asks the game to end: the game ends the way its closing steps
// do, without asking the player anything.
//
//   POSIX    Ctrl+C in the terminal (SIGINT), an ordinary kill or a desktop
//            logout (SIGTERM) and the terminal closing under the game
//            (SIGHUP). The signal handler only writes the signal number into
//            a pipe that the event loop reads.
//   Windows  the console's Ctrl+C and Ctrl+Break (told as SIGINT), its
//            window closing, a logoff and a shutdown (told as SIGTERM). The
//            console's handler thread posts the request to the GUI thread and,
//            for the last three, waits until the game has closed, since
//            Windows ends the process as soon as the handler returns.
//
// Either way requested() is emitted on the GUI thread from the event loop,
// so the game finishes the running step and closes in its own time. A
// second request while the first is still being handled ends the process at
// once, so a game that hangs can always be stopped from the terminal.
//
// What is the same on every platform lives in termination.cpp; each side in
// termination_posix.cpp or termination_windows.cpp, the one the build takes.

#include <QObject>

#include <memory>

namespace core {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. One instance per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // The number of requests seen so far.
    int count() const { return count_; }

signals:
    void requested(int signalNumber);

private:
    // On the GUI thread: one request has arrived.
    void deliver(int signalNumber);

    struct Watch;   // the platform's side
    std::unique_ptr<Watch> watch_;
    int count_ = 0;
};

// Whether the game has been told to end without the player: set on the GUI
// thread when a request is delivered (or when the window system closes the
// table). Counts of money one unit at a time finish at once once it is set,
// and the windows and questions on screen are closed, so the closing steps
// run within moments whatever the game was doing.
bool terminationRequested();
void setTerminationRequested(bool requested);

}  // namespace core
