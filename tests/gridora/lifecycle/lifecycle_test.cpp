// The start screen, the keys, "Exit?" and the ends of the game at the real
// table.
#include "gridora_testing.h"

#include "core/platform/settingsstore.h"
#include "core/platform/termination.h"
#include "core/ui/driver/viewpresser.h"
#include "core/ui/gameview.h"
#include "gridora/lifecycle/startscreenview.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QKeyEvent>

#include <functional>

namespace gridora::lifecycle_test {
namespace {

class Lifecycle : public testing::FormTest {
protected:
    void key(int k, QEvent::Type type = QEvent::KeyPress)
    {
        QKeyEvent event(type, k, Qt::NoModifier);
        QCoreApplication::sendEvent(form->view(), &event);
    }
    bool startScreen() { return form->startScreen().isVisible(); }
    bool storeWritten() { return QFile::exists(core::SettingsStore().fileName()); }
};

// Each key in turn on a fresh table: what stays of the start screen and
// Panel4, whether the game went out of full screen, and the help opened.
TEST_F(Lifecycle, KeysActOnTheStartScreenPanel4FullScreenAndHelp)
{
    struct Case {
        int key;
        bool startScreenStays, panel4Stays, leavesFullScreen, opensHelp;
    };
    const Case cases[] = {
        {Qt::Key_Escape, true, false, true, false},
        {Qt::Key_F1, false, true, false, true},
        {Qt::Key_F2, false, false, false, false},
        {Qt::Key_Space, false, false, false, false},
        {Qt::Key_A, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetUp();
        form->screenController().toggleMode();
        ASSERT_EQ(form->screenController().ScreenMode, 1);
        ASSERT_TRUE(startScreen());
        key(c.key);
        EXPECT_EQ(startScreen(), c.startScreenStays);
        EXPECT_EQ(visible(QStringLiteral("Panel4")), c.panel4Stays);
        EXPECT_EQ(form->screenController().ScreenMode, c.leavesFullScreen ? 0 : 1);
        EXPECT_EQ(testing::shownHelp(*form), c.opensHelp ? QUrl::fromLocalFile(TGridora::helpFile()) : QUrl());
        EXPECT_TRUE(asker.opened.isEmpty()) << "no program of the desktop";
    }
}

TEST_F(Lifecycle, ClicksTakeTheStartScreenAndPanel4Away)
{
    click(QStringLiteral("Panel3"));
    EXPECT_FALSE(startScreen());
    EXPECT_TRUE(visible(QStringLiteral("Panel4")));
    // Panel4 lies below the visible part of the play area: no pointer
    // reaches it, so the click goes to the item itself.
    item(QStringLiteral("Panel4"))->click();
    EXPECT_FALSE(visible(QStringLiteral("Panel4")));
}

TEST_F(Lifecycle, F2ShowsTheClockOnlyWhileHeld)
{
    EXPECT_FALSE(visible(QStringLiteral("abcClockLabel1")));
    key(Qt::Key_F2);
    EXPECT_TRUE(visible(QStringLiteral("abcClockLabel1")));
    EXPECT_EQ(text(QStringLiteral("abcClockLabel1")).size(), 8);   // hh:mm:ss
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(form->view(), &repeat);
    EXPECT_TRUE(visible(QStringLiteral("abcClockLabel1")));   // held: the key repeats
    key(Qt::Key_F2, QEvent::KeyRelease);
    EXPECT_FALSE(visible(QStringLiteral("abcClockLabel1")));
}

// "No" leaves everything as it was: the round, the credit, the store.
TEST_F(Lifecycle, AnsweringNoToExitChangesNothing)
{
    credit(1);
    click(QStringLiteral("BtnBet"));
    script(testing::NothingGrid);
    click(QStringLiteral("deck"));
    ASSERT_EQ(form->state().stage(), RoundStage::Holding);
    const Grid grid = form->state().grid;
    sound->clear();
    asker.answer = false;
    for (const char* button : {"BtnExit", "clos"})
        click(QString::fromLatin1(button));
    EXPECT_EQ(asker.questions, QStringList({"Confirm|Exit?", "Confirm|Exit?"}));
    EXPECT_FALSE(form->creditAtClose());
    EXPECT_EQ(form->state().stage(), RoundStage::Holding);
    EXPECT_EQ(form->state().grid.GridCards, grid.GridCards);
    EXPECT_EQ(form->state().purse.Credit, 88);
    EXPECT_TRUE(sound->effectNames().isEmpty());
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_FALSE(storeWritten());
}

// The window's own close (the window system) and the signals ask nothing;
// a signal shows no bill either; all of them save.
TEST_F(Lifecycle, CausesThatAskNothing)
{
    struct Case {
        const char* name;
        bool signal;
        bool billShown;
    };
    for (const Case& c : {Case{"window close", false, true}, Case{"signal", true, false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        asker.questions.clear();
        asker.shown.clear();
        credit(2);
        if (c.signal)
            form->requestExit(ExitCause::Signal);
        else
            form->close();
        ASSERT_TRUE(form->creditAtClose().has_value());
        EXPECT_TRUE(asker.questions.isEmpty());
        EXPECT_EQ(asker.shown, c.billShown ? QStringList({"Ttotal"}) : QStringList());
        EXPECT_TRUE(form->savedAtClose());
        EXPECT_TRUE(storeWritten());
    }
}

// A signal while "Exit?" is up ends the game without waiting for the answer;
// the answer that comes later changes nothing.
TEST_F(Lifecycle, ASignalWhileExitIsAskedEndsTheGame)
{
    credit(1);
    asker.decide = [this] {
        form->requestExit(ExitCause::Signal);
        return true;
    };
    click(QStringLiteral("BtnExit"));
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_EQ(*form->creditAtClose(), 100);
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_EQ(effectCount(QStringLiteral("home")), 0);
    EXPECT_TRUE(form->savedAtClose());
}

// A missing help document is said in a message; nothing is opened.
TEST_F(Lifecycle, AMissingHelpDocumentIsSaid)
{
    form->openHelp(QFileInfo(TGridora::helpFile()).absolutePath() + QStringLiteral("/no-such-page.html"));
    EXPECT_EQ(asker.told, QStringList{QStringLiteral("Information|") + QLatin1String(TGridora::HelpMissingText)});
    EXPECT_TRUE(testing::shownHelp(*form).isEmpty());
    form->openHelp(TGridora::helpFile());
    EXPECT_EQ(testing::shownHelp(*form), QUrl::fromLocalFile(TGridora::helpFile()));
    EXPECT_EQ(asker.told.size(), 1);
    EXPECT_TRUE(asker.opened.isEmpty());
}

// A signal with any window of the game open, the bill of the end too:
// the window closes at once and the game ends, its values saved.
TEST_F(Lifecycle, ASignalClosesEachWindowAndEndsTheGame)
{
    struct Case {
        const char* window;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"options", [this] { click(QStringLiteral("BtnOptio")); }},
        {"totals", [this] { click(QStringLiteral("BtnTotal")); }},
        {"about box", [this] { click(QStringLiteral("tarvel")); }},
        {"the bill", [this] { form->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        SetUp();
        core::setTerminationRequested(false);
        asker.shown.clear();
        credit(1);
        int signalled = 0;
        bool stillOpen = false;
        asker.whileShown = [&](QDialog& window) {
            if (signalled++)
                return;
            form->requestExit(ExitCause::Signal);
            stillOpen = window.isVisible();
        };
        c.open();
        asker.whileShown = nullptr;
        EXPECT_EQ(signalled, 1);
        EXPECT_FALSE(stillOpen);
        ASSERT_TRUE(form->creditAtClose().has_value());
        EXPECT_EQ(*form->creditAtClose(), 100);
        EXPECT_EQ(asker.shown.size(), 1);
        EXPECT_TRUE(form->savedAtClose());
        EXPECT_TRUE(storeWritten());
    }
}

// The options dialog's boxes are the options, whichever way it closes: a
// box ticked just before a signal is kept by the closing steps (they ran
// before the dialog's closing applied it, and the tick was lost).
TEST_F(Lifecycle, ASignalKeepsWhatTheOptionsBoxesShow)
{
    const bool shownBefore = form->state().options.HintShow;
    asker.whileShown = [&](QDialog& window) {
        auto* hint = window.findChild<QCheckBox*>(QStringLiteral("glCheckBox2"));
        QStyleOptionButton option;
        option.initFrom(hint);
        core::ViewPresser::pressWidget(hint, hint->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, hint).center());
        ASSERT_NE(hint->isChecked(), shownBefore);
        form->requestExit(ExitCause::Signal);
    };
    click(QStringLiteral("BtnOptio"));
    asker.whileShown = nullptr;
    EXPECT_TRUE(form->savedAtClose());
    EXPECT_EQ(core::SettingsStore().readInteger(QStringLiteral("linep"), QStringLiteral("hint"), -1), shownBefore ? 1 : 0);
}

}  // namespace
}  // namespace gridora::lifecycle_test
