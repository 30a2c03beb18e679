#pragma once
// Ctrl+C in the terminal (SIGINT), an ordinary kill or a desktop logout
// (SIGTERM) and the terminal closing under the game (SIGHUP) end the game
// the way its closing steps do, without asking the player anything. The signal handler only writes the signal number into a
// pipe; the event loop reads it on the GUI thread and emits requested(), so
// the game finishes the running step and closes in its own time.
//
// A second signal while the first is still being handled ends the process
// at once, so a game that hangs can always be stopped from the terminal.

#include <QObject>

class QSocketNotifier;

namespace core {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers for SIGINT, SIGTERM and SIGHUP. One instance per
    // process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // The number of requests seen so far.
    int count() const { return count_; }

signals:
    void requested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
    int count_ = 0;
};

// Whether the game has been told to end without the player: set on the GUI
// thread when a signal's notice is read (or when the window system closes
// the table). Counts of money one unit at a time finish at once once it is
// set, and the windows and questions on screen are closed, so the closing
// steps run within moments whatever the game was doing.
bool terminationRequested();
void setTerminationRequested(bool requested);

}  // namespace core
