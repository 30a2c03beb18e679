/*
 * Carries what both games do around a round: the closing, termination, the shared keys, the clock
 * label and the help window. The game hands in callbacks through the set... methods; each callback
 * is checked before use, and an empty one is skipped. windowClosing() asks closing_.ready whether
 * to put a close off, and closed_ makes the closing steps run at most once. The clock shows while
 * F2 is held and is refreshed by a timer when refreshMs is positive.
 */
#include "session.h"

#include "core/platform/installpaths.h"
#include "core/platform/termination.h"
#include "core/ui/helpwindow.h"
#include "core/ui/tableitems.h"

#include <QCloseEvent>
#include <QDir>
#include <QWidget>

namespace core {

Session::Session(QWidget& window, AskerLook look, Question exitQuestion)
    : window_(window), system_(look), exitQuestion_(std::move(exitQuestion))
{
    // Skips the refresh when the clock was set without a label.
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        if (clock_.label)
            clock_.label->setText(clock_.text());
    });
}

Session::~Session() = default;

void Session::setClock(Clock clock)
{
    clock_ = std::move(clock);
    // A refreshMs of 0 keeps showClock from starting the timer, so the text is read only once.
    clockTimer_.setInterval(clock_.refreshMs);
}

void Session::setHelpMissing(QString caption, QString text)
{
    helpMissingCaption_ = std::move(caption);
    helpMissingText_ = std::move(text);
}

void Session::windowClosing(QCloseEvent* event)
{
    // Once closed_ is set, ready is not asked again, so any later close event goes straight
    // through.
    if (!closed_ && closing_.ready && !closing_.ready()) {
        // The round ends first; the form closes itself when it has.
        event->ignore();
        if (closing_.putOff)
            closing_.putOff();
        return;
    }
    if (!closed_) {
        // Set before the steps run, so a close that comes from within the steps does not run them
        // a second time.
        closed_ = true;
        if (closing_.steps)
            closing_.steps();
    }
    if (help_)
        help_->close();
    event->accept();
}

void Session::terminate()
{
    // The flag is set first, so the windows being closed and the round being ended already see it.
    setTerminationRequested(true);
    if (termination_.closeWindows)
        termination_.closeWindows();
    if (termination_.endRound)
        termination_.endRound();
}

bool Session::keyDown(int key, bool repeated)
{
    // A key that is not admitted returns false before anything happens, including the start screen
    // being hidden.
    if (keys_.admitted && !keys_.admitted())
        return false;
    // Every admitted key except keptBy hides the start screen, repeats included.
    if (startScreen_.hide && key != startScreen_.keptBy)
        startScreen_.hide();
    if (keys_.other)
        keys_.other(key);
    const bool acts = !repeated || keys_.repeatsAct;
    switch (key) {
    // Escape does not check acts, so a held Esc acts at each repeat.
    case Qt::Key_Escape:
        if (keys_.escape)
            keys_.escape();
        return true;
    case Qt::Key_F1:
        if (acts && keys_.help)
            keys_.help();
        return true;
    case Qt::Key_F2:
        if (acts)
            showClock();
        return true;
    default: return false;
    }
}

bool Session::keyUp(int key, bool repeated)
{
    if (key != Qt::Key_F2)
        return false;
    // A repeated release of a held F2 leaves the clock up; only the real release hides it.
    if (!repeated)
        hideClock();
    return true;
}

bool Session::clockShown() const { return clock_.label && clock_.label->isVisible(); }

void Session::showClock()
{
    if (!clock_.label)
        return;
    if (clock_.refreshMs > 0)
        clockTimer_.start();
    clock_.label->setText(clock_.text());
    clock_.label->setVisible(true);
}

void Session::hideClock()
{
    if (!clock_.label)
        return;
    clock_.label->setVisible(false);
    clockTimer_.stop();
}

QString Session::helpDocument(const QString& game)
{
    const QString name = QStringLiteral("help/index.html");
    const QString found = dataFile(game, name);
    // An empty result from dataFile falls back to the path beside the program, whether or not a
    // file is there.
    return found.isEmpty() ? QDir(programFolder()).absoluteFilePath(name) : found;
}

void Session::openHelp(const QString& path)
{
    // Made once, as a child of the main window, and reused at each later help.
    if (!help_)
        help_ = new HelpWindow(&window_);
    // A failed showDocument gives the notice through the asker in use.
    if (!help_->showDocument(path))
        asker_->tell(helpMissingCaption_, helpMissingText_);
}

}  // namespace core
