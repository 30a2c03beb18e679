#pragma once
// What a game asks of the desktop: yes/no questions and notices in message
// boxes, its windows shown modally, a document or address opened by the
// desktop's own program, and a program started again. The game talks to one
// Asker; tests put in one that answers by script (tests/core/scriptedasker.h),
// so nothing ever waits for a player who is not there.

#include <QString>

class QDialog;
class QUrl;
class QWidget;

namespace core {

// A yes/no question as the box shows it.
struct Question {
    QString caption;
    QString text;
    bool warning = false;   // the warning icon instead of the question mark
};

class Asker {
public:
    virtual ~Asker() = default;
    // Yes (true) or No.
    virtual bool ask(const Question& question) = 0;
    // A message with one OK button; returns when it is closed.
    virtual void tell(const QString& caption, const QString& text) = 0;
    // Shows the window modally until it closes; its result code.
    virtual int showModal(QDialog& window) = 0;
    // Opens a document or an address with the desktop's own program.
    virtual void openUrl(const QUrl& url) = 0;
    // Starts a program by its absolute path, detached from this one.
    virtual void startProgram(const QString& path) = 0;
};

// How a game's boxes look and answer.
struct AskerLook {
    // The button an Enter presses: Yes, or No.
    bool defaultYes = false;
    // The window the boxes sit over; none: whichever window is active.
    QWidget* parent = nullptr;
};

// Message boxes, exec(), the desktop's services and QProcess.
class SystemAsker final : public Asker {
public:
    explicit SystemAsker(AskerLook look = {}) : look_(look) {}
    bool ask(const Question& question) override;
    void tell(const QString& caption, const QString& text) override;
    int showModal(QDialog& window) override;
    void openUrl(const QUrl& url) override;
    void startProgram(const QString& path) override;

private:
    QWidget* parent() const;
    AskerLook look_;
};

}  // namespace core
