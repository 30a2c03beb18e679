#pragma once
// The real game program as a player meets it: started on a private X
// server in a home of its own, pressed with the real pointer and keyboard
// (XTest, through xdotool), ended by a signal, its stored values read
// afterwards.
//
// Where a control is pressed comes from the game's own layout: the same
// table is built in this process (offscreen) and asked where the control
// shows; that point of the 800 x 600 play area is mapped into the real
// window the way the game's view maps it. The same in-process table tells
// what the real one must look like next, so each step waits until the real
// window shows it rather than for a guessed time.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

class QWidget;

namespace core::testing {

// A private Xvfb for the whole test program (started on first use, on a
// display number the server picks itself). Without Xvfb or xdotool the
// tests that need it skip.
class PrivateDisplay {
public:
    static PrivateDisplay& shared();
    bool ready() const { return !name_.isEmpty(); }
    QString name() const { return name_; }
    QString whyNot() const { return whyNot_; }
    ~PrivateDisplay();

private:
    PrivateDisplay();
    QString name_;
    QString whyNot_;
    qint64 pid_ = -1;
};

// A value of the settings file.
struct StoredValue {
    QString section, ident;
    int value;
};

// Writes the values into the settings file of `folder`.
void writeStore(const QString& folder, const std::vector<StoredValue>& values);

// How a signal ended the run.
struct Ending {
    bool ended = false;   // by itself, within the time allowed
    int exitCode = -1;
    bool normalExit = false;
    qint64 ms = -1;       // from the signal to the end of the process
};

class RealGame {
public:
    // `binary`: the program; `title`: its main window's caption.
    RealGame(QString binary, QString title);
    ~RealGame();

    QString home() const { return home_.path(); }
    QString config() const;
    void store(const std::vector<StoredValue>& values) { writeStore(config(), values); }

    // Starts the program with these extra environment values and waits
    // until its main window shows and it takes the termination signals.
    ::testing::AssertionResult start(const QStringList& environment = {});
    qint64 pid() const { return process_.processId(); }

    // The visible top-level window of the program with this caption.
    std::optional<QRect> window(const QString& title) const;
    // How many top-level windows of the program show.
    int windowCount() const;
    // Waits until that many show.
    bool waitForWindowCount(int count, int timeoutMs = 10000) const;
    // Waits until such a window shows (or, with `shown` false, is gone).
    bool waitForWindow(const QString& title, int timeoutMs = 10000, bool shown = true) const;

    // The screen point of a play-area point (800 x 600) of the main window.
    QPoint onScreen(QPointF playArea) const;
    // The screen point of a widget's middle, for a widget of a window of
    // the in-process game, in the real window of that caption.
    std::optional<QPoint> onScreen(const QWidget* widget, const QString& windowTitle) const;

    // The screen rectangle of that widget in the real window.
    std::optional<QRect> onScreenRect(const QWidget* widget, const QString& windowTitle) const;
    // Waits until `area` of the screen has shown the same for `stillMs`.
    bool waitUntilStill(const QRect& area, int stillMs, int timeoutMs = 10000) const;
    // Rests the pointer on `at` until `area` of the screen holds still (a
    // fade or the hover's look has ended), clicks, and waits until the
    // area shows something else: true when the click was taken.
    bool clickAndSeeChange(QPoint at, const QRect& area, int timeoutMs = 5000) const;

    // Real input.
    void click(QPoint screen) const;
    void rightClick(QPoint screen) const;
    void key(const QString& keyName, const QString& windowTitle) const;

    // What the real window shows in a play-area rectangle, scaled to that
    // rectangle's size.
    QImage shows(const QRect& playArea) const;
    // Waits until the real window shows in that rectangle (nearly) what
    // `expected` holds; the time it took, or -1.
    qint64 waitUntilShows(const QRect& playArea, const QImage& expected, int timeoutMs = 15000, double share = 0.97) const;

    // The same for a rectangle of the screen, e.g. a widget of a dialog.
    QImage screenArea(const QRect& screen) const;
    qint64 waitUntilScreenShows(const QRect& screen, const QImage& expected, int timeoutMs = 15000) const;

    // Sends the signal and waits up to `allowMs` for the end. With
    // SIGNAL_STATES_GDB set, a program still running then has its threads'
    // backtraces printed (gdb -p) before it is killed.
    Ending signal(int signalNumber, int allowMs = 5000);

    // The stored values after the run.
    int stored(const QString& section, const QString& ident, int fallback = -1) const;
    // The run log of dealora, wherever this version keeps it.
    QByteArray runLog() const;

private:
    QString xdotool(const QStringList& args) const;
    QRect mainWindow() const;

    QTemporaryDir home_;
    QString binary_, title_;
    QProcess process_;
    mutable QRect main_;
};

// True when the two pictures are alike: at least `share` of their 8 x 8
// pixel blocks differ on average by at most 40 levels per colour.
bool alike(const QImage& a, const QImage& b, double share = 0.97);

}  // namespace core::testing
