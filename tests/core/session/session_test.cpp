// The session around a round, with a small program of its own: a main
// window, a round that may be in the middle of a step, a start screen and a
// clock, and an asker that answers by script.
#include "core/session/session.h"

#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include "core/ui/helpwindow.h"
#include "core/ui/tableitems.h"
#include "tests/core/scriptedasker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace session_test {
namespace {

using core::Session;

// What the program did, in order.
class Program : public QWidget {
public:
    Program() : session(*this, core::AskerLook{}, core::Question{QStringLiteral("Confirm"), QStringLiteral("Exit?")})
    {
        session.setAsker(&asker);
        session.setClosing({[this] { return !stepRunning; }, [this] { did << QStringLiteral("put off"); },
                            [this] { did << QStringLiteral("closing steps"); }});
        session.setTermination(
            {[this] { did << QStringLiteral("windows closed"); }, [this] { did << QStringLiteral("round ends"); }});
        Session::Keys keys;
        keys.admitted = [this] { return keysAdmitted; };
        keys.escape = [this] { did << QStringLiteral("escape"); };
        keys.help = [this] { did << QStringLiteral("help"); };
        session.setKeys(std::move(keys));
        session.setStartScreen({[this] { startScreen = false; }, Qt::Key_F1});
        clock.setVisible(false);
        session.setClock({&clock, [] { return QStringLiteral("12:34"); }, 1000});
        session.setHelpMissing(QStringLiteral("Information"), QStringLiteral("No help here."));
    }

    // The Exit button: the question, and on Yes the window closes.
    void pressExit()
    {
        if (session.askExit())
            close();
    }

    core::testing::ScriptedAsker asker;
    Session session;
    QStringList did;
    bool stepRunning = false;
    bool keysAdmitted = true;
    bool startScreen = true;
    core::TextItem clock{QStringLiteral("clock"), QRectF(0, 0, 80, 20)};

protected:
    void closeEvent(QCloseEvent* event) override { session.windowClosing(event); }
};

class SessionTest : public ::testing::Test {
protected:
    void TearDown() override { core::setTerminationRequested(false); }
    Program program;
};

TEST_F(SessionTest, ExitIsAskedAndOnlyYesEndsTheGame)
{
    program.show();
    program.asker.answer = false;
    program.pressExit();
    EXPECT_TRUE(program.isVisible());
    EXPECT_FALSE(program.session.closed());
    EXPECT_TRUE(program.did.isEmpty());

    program.asker.answer = true;
    program.pressExit();
    EXPECT_FALSE(program.isVisible());
    EXPECT_TRUE(program.session.closed());
    EXPECT_EQ(program.asker.questions, QStringList({"Confirm|Exit?", "Confirm|Exit?"}));
    EXPECT_EQ(program.did, QStringList{"closing steps"});
}

// A close during a step is put off and handed to the round; once the step
// has ended the game closes, and the closing steps run once however often
// the window is closed afterwards.
TEST_F(SessionTest, CloseDuringAStepWaitsAndTheClosingStepsRunOnce)
{
    program.show();
    program.stepRunning = true;
    EXPECT_FALSE(program.close());
    EXPECT_TRUE(program.isVisible());
    EXPECT_FALSE(program.session.closed());
    EXPECT_EQ(program.did, QStringList{"put off"});

    program.stepRunning = false;
    EXPECT_TRUE(program.close());
    EXPECT_TRUE(program.close());
    program.show();
    EXPECT_TRUE(program.close());
    EXPECT_EQ(program.did, (QStringList{"put off", "closing steps"}));
    EXPECT_EQ(program.asker.questions, QStringList());
}

// Ctrl+C and kill in the middle of a step: nobody is asked, what is open
// closes, the round is told to end, and every count sees the flag.
TEST_F(SessionTest, SignalDuringAStepClosesWindowsAndEndsTheRound)
{
    program.show();
    program.stepRunning = true;
    program.session.terminate();
    EXPECT_TRUE(core::terminationRequested());
    EXPECT_EQ(program.did, (QStringList{"windows closed", "round ends"}));
    EXPECT_TRUE(program.asker.questions.isEmpty());
    EXPECT_FALSE(program.session.closed());

    program.stepRunning = false;
    EXPECT_TRUE(program.close());
    EXPECT_EQ(program.did.last(), QStringLiteral("closing steps"));
}

TEST_F(SessionTest, TheHelpWindowClosesWithTheGame)
{
    program.show();
    QTemporaryFile document(QStringLiteral("XXXXXX.html"));
    ASSERT_TRUE(document.open());
    document.write("<html><body><p>Help.</p></body></html>");
    document.close();
    program.session.openHelp(QFileInfo(document).absoluteFilePath());
    ASSERT_NE(program.session.helpWindow(), nullptr);
    EXPECT_TRUE(program.session.helpWindow()->isVisible());
    EXPECT_TRUE(program.asker.told.isEmpty());

    program.close();
    EXPECT_FALSE(program.session.helpWindow()->isVisible());
}

TEST_F(SessionTest, MissingHelpIsTold)
{
    program.session.openHelp(QStringLiteral("/no/such/folder/index.html"));
    program.session.openHelp(QStringLiteral("/no/such/folder/index.html"));
    EXPECT_EQ(program.asker.told, QStringList({"Information|No help here.", "Information|No help here."}));
    EXPECT_FALSE(program.session.helpWindow()->isVisible());
}

// What each key does, and whether the session takes it.
TEST_F(SessionTest, Keys)
{
    struct Case {
        const char* name;
        int key;
        bool repeated;
        bool admitted;
        bool taken;
        QStringList did;
        bool startScreen;   // still up afterwards
        bool clock;
    };
    const Case cases[] = {
        {"Esc", Qt::Key_Escape, false, true, true, {"escape"}, false, false},
        {"F1 help over the start screen", Qt::Key_F1, false, true, true, {"help"}, true, false},
        {"F1 held: help once", Qt::Key_F1, true, true, true, {}, true, false},
        {"F2 clock", Qt::Key_F2, false, true, true, {}, false, true},
        {"any other key", Qt::Key_A, false, true, false, {}, false, false},
        {"a key the round refuses", Qt::Key_Escape, false, false, false, {}, true, false},
        {"F2 refused", Qt::Key_F2, false, false, false, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        p.keysAdmitted = c.admitted;
        EXPECT_EQ(p.session.keyDown(c.key, c.repeated), c.taken);
        EXPECT_EQ(p.did, c.did);
        EXPECT_EQ(p.startScreen, c.startScreen);
        EXPECT_EQ(p.session.clockShown(), c.clock);
    }
}

// The clock shows while F2 is held: a repeat of the release leaves it up.
TEST_F(SessionTest, ClockWhileF2IsHeld)
{
    ASSERT_TRUE(program.session.keyDown(Qt::Key_F2, false));
    EXPECT_EQ(program.clock.text(), QStringLiteral("12:34"));
    EXPECT_TRUE(program.session.keyUp(Qt::Key_F2, true));
    EXPECT_TRUE(program.session.clockShown());
    EXPECT_FALSE(program.session.keyUp(Qt::Key_F1, false));
    EXPECT_TRUE(program.session.keyUp(Qt::Key_F2, false));
    EXPECT_FALSE(program.session.clockShown());
}

// A game whose held keys act again (its clock is read at each repeat).
TEST_F(SessionTest, RepeatsActWhereTheGameSaysSo)
{
    Session::Keys keys;
    keys.help = [this] { program.did << QStringLiteral("help"); };
    keys.repeatsAct = true;
    program.session.setKeys(std::move(keys));
    program.session.keyDown(Qt::Key_F1, false);
    program.session.keyDown(Qt::Key_F1, true);
    EXPECT_EQ(program.did, (QStringList{"help", "help"}));
}

// The game's windows fade in as they open while the fade is on (at a time
// scale where time passes), and open at full strength while it is off.
TEST_F(SessionTest, WindowsFadeInOnlyWhileTheFadeIsOn)
{
    const double scale = core::Pause::timeScale();
    core::Pause::setTimeScale(1);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        QDialog window(&program);
        program.session.fade().watch(window);
        program.session.fade().setEnabled(on);
        window.setWindowOpacity(on ? 1.0 : 0.5);   // what the fade must change
        window.show();
        if (on)
            EXPECT_LT(window.windowOpacity(), 1.0);
        else
            EXPECT_EQ(window.windowOpacity(), 1.0);
        window.close();
    }
    core::Pause::setTimeScale(scale);
}

// The games' own boxes: the button Enter presses, the icon, the window they
// sit over, and the answer of the button pressed.
TEST(SystemAskerTest, BoxesLookAndAnswerAsTheGameSays)
{
    QWidget game;
    game.show();
    struct Case {
        const char* name;
        core::AskerLook look;
        bool warning;
        QMessageBox::StandardButton pressed;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::Icon expectedIcon;
        QWidget* expectedParent;
    };
    const Case cases[] = {
        {"default Yes over the active window", {true, nullptr}, false, QMessageBox::No, QMessageBox::Yes,
         QMessageBox::Question, &game},
        {"a warning", {true, nullptr}, true, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Warning, &game},
        {"default No over the game", {false, &game}, false, QMessageBox::Yes, QMessageBox::No, QMessageBox::Question,
         &game},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.activateWindow();
        QApplication::setActiveWindow(&game);
        core::SystemAsker asker(c.look);
        QMessageBox* seen = nullptr;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!seen)
                return;
            defaultButton = seen->standardButton(seen->defaultButton());
            EXPECT_EQ(seen->icon(), c.expectedIcon);
            EXPECT_EQ(seen->parentWidget(), c.expectedParent);
            EXPECT_EQ(seen->windowTitle(), QStringLiteral("Caption"));
            EXPECT_EQ(seen->text(), QStringLiteral("Sure?"));
            seen->button(c.pressed)->click();
        });
        const bool yes = asker.ask({QStringLiteral("Caption"), QStringLiteral("Sure?"), c.warning});
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(defaultButton, c.expectedDefault);
        EXPECT_EQ(yes, c.pressed == QMessageBox::Yes);
    }
}

}  // namespace
}  // namespace session_test
