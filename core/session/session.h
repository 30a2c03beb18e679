#pragma once
// Session: what a game does around its round, the same way in both games.
//
//   - the asker every question, notice and modal window goes through (the
//     game's own message boxes unless a test puts in a scripted one);
//   - the "Exit?" question;
//   - the closing: a close of the main window that comes while the round
//     cannot end yet is put off and handed to the round as an exit request;
//     once it can, the game's closing steps run, once, and its help window
//     closes with it;
//   - Ctrl+C and kill: the flag that every count and window obeys, the
//     game's own windows closed, the round told to end;
//   - the keys both games share: F1 help, F2 the clock while held, Esc as
//     the game defines it, and any other key taking the start screen away;
//   - the clock, the help window and the fade of the game's windows.
//
// Each game hands in its parts: its texts, what its keys do, how it closes
// its windows, its round's exit request and its closing steps.

#include "core/session/asker.h"
#include "core/ui/windowfade.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QCloseEvent;
class QWidget;

namespace core {

class HelpWindow;
class TextItem;

class Session : public QObject {
    Q_OBJECT
public:
    struct Keys {
        // Whether a key acts now; none: keys act at any time.
        std::function<bool()> admitted;
        std::function<void()> escape;
        std::function<void()> help;            // F1
        std::function<void(int key)> other;    // every key that acts, before its own action
        // A key held down acts again at each repeat (F1, F2).
        bool repeatsAct = false;
    };
    struct StartScreen {
        std::function<void()> hide;
        int keptBy = 0;   // the one key that leaves it up
    };
    struct Clock {
        TextItem* label = nullptr;       // the game's clock on the table
        std::function<QString()> text;   // what it reads now
        int refreshMs = 0;               // 0: read once as F2 goes down
    };
    struct Closing {
        // Whether the round lets the game end now.
        std::function<bool()> ready;
        // A close that came too early: ask the round to end.
        std::function<void()> putOff;
        // The game's closing steps (save, the bill, music off, ...).
        std::function<void()> steps;
    };
    struct Termination {
        // Closes the windows and questions on screen (Ctrl+C and kill wait
        // for no player).
        std::function<void()> closeWindows;
        // Tells the round to end.
        std::function<void()> endRound;
    };

    // `window` is the game's main form; the boxes of the game's own asker
    // look as `look` says.
    Session(QWidget& window, AskerLook look, Question exitQuestion);
    ~Session() override;

    void setKeys(Keys keys) { keys_ = std::move(keys); }
    void setStartScreen(StartScreen screen) { startScreen_ = std::move(screen); }
    void setClock(Clock clock);
    void setClosing(Closing closing) { closing_ = std::move(closing); }
    void setTermination(Termination termination) { termination_ = std::move(termination); }
    // The notice when the help document is missing.
    void setHelpMissing(QString caption, QString text);

    // The asker in use; nullptr puts the game's own back.
    Asker& asker() { return *asker_; }
    void setAsker(Asker* asker) { asker_ = asker ? asker : &system_; }

    // "Exit?": true on Yes.
    bool askExit() { return asker_->ask(exitQuestion_); }

    // The main window's close event: put off while the round runs, else the
    // closing steps (once) and the help window closed.
    void windowClosing(QCloseEvent* event);
    // The closing steps have run (or are running): the game has ended.
    bool closed() const { return closed_; }

    // Ctrl+C, kill: nobody is asked, what is open closes, the round ends.
    void terminate();

    // Keys: true when the key is one of the session's (Esc, F1, F2) and it
    // acted.
    bool keyDown(int key, bool repeated);
    bool keyUp(int key, bool repeated);
    bool clockShown() const;

    // The help document of `game`: beside the program, else where the game
    // is installed (the path beside the program when neither has it).
    static QString helpDocument(const QString& game);
    // Shows the document at `path` (a page anchor may follow a "#") in the
    // help window, or tells that it is missing.
    void openHelp(const QString& path);
    // The game's help window, made at the first help.
    HelpWindow* helpWindow() const { return help_; }

    // The fade of the game's windows ("Animate forms effect").
    WindowFade& fade() { return fade_; }

private:
    void showClock();
    void hideClock();

    QWidget& window_;
    SystemAsker system_;
    Asker* asker_ = &system_;
    Question exitQuestion_;
    Keys keys_;
    StartScreen startScreen_;
    Clock clock_;
    QTimer clockTimer_;
    Closing closing_;
    Termination termination_;
    QString helpMissingCaption_, helpMissingText_;
    HelpWindow* help_ = nullptr;   // a child window of the main form
    WindowFade fade_;
    bool closed_ = false;
};

}  // namespace core
