#pragma once
// What the video poker game asks of the desktop: questions in message
// boxes, its windows shown modally and the program started again. (The
// help document opens in a window of the game itself, core::HelpWindow.)
// The game talks to one Desktop; tests put in one that answers by script,
// so nothing ever waits for a player who is not there.

#include "questions.h"

#include <QString>

class QDialog;

namespace dealora {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Yes (true) or No.
    virtual bool ask(Question question) = 0;
    // A message with one OK button; returns when it is closed.
    virtual void tell(Notice notice) = 0;
    // Shows the window modally and returns when it has closed.
    virtual void showModal(QDialog& window) = 0;
    // Starts a program by its absolute path, detached from this one.
    virtual void startProgram(const QString& path) = 0;

    // The desktop new tables talk to: the real one unless replaced.
    static Desktop& standard();
    static void setStandard(Desktop* desktop);   // nullptr: the real one again
};

// Message boxes, exec() and QProcess.
class SystemDesktop : public Desktop {
public:
    bool ask(Question question) override;
    void tell(Notice notice) override;
    void showModal(QDialog& window) override;
    void startProgram(const QString& path) override;
};

}  // namespace dealora
