#pragma once
// Ctrl+C in the terminal (SIGINT) and an ordinary kill or a desktop logout
// (SIGTERM) end the game the way its closing steps do, without asking the
// player anything. The signal handler only writes the signal number into a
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
    // Installs the handlers for SIGINT and SIGTERM. One instance per process.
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

}  // namespace core
