// The life of a run at the real table: what the next table finds in the
// store, "Exit?", the closing steps, the splash and the keys, the play-time
// limit, the totals window and the about box.
#include "dealora/persist/storecontroller.h"
#include "dealora/tdealora.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"
#include "core/ui/driver/viewpresser.h"

#include "core/platform/pause.h"
#include "core/platform/settingsstore.h"
#include "core/platform/sound.h"
#include "core/platform/termination.h"
#include "core/rules/money.h"
#include "core/rules/random.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace dealora::lifecycle_test {
namespace {

using Phase = RoundController::Phase;
using testing::card;

class Lifecycle : public ::testing::Test {
protected:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    core::testing::ScriptedAsker& desktop = testing::quietDesktop();
    std::unique_ptr<testing::QuietJackPotTable> form = newTable();

    std::unique_ptr<testing::QuietJackPotTable> newTable()
    {
        auto table = std::make_unique<testing::QuietJackPotTable>(random, sound, ScreenMetrics{1280, 800, 32});
        table->setDoubleUpChoice(DoubleUpChoice::None);
        return table;
    }
    void click(const char* name) { testing::press(*form, QString::fromLatin1(name)); }
    void dealNothing()
    {
        random.push(100);
        for (const char* c : {"2H", "7B", "9V", "JK", "4H"})
            random.push(card(c));
        click("Deal");
    }
    int stored(const StoredKey& key) { return StoreController().read(key); }
    // The page the help window shows; empty while it is shut.
    QUrl shownHelp() const
    {
        const core::HelpWindow* help = form->helpWindow();
        return help && help->isVisible() ? help->source() : QUrl();
    }
};

TEST_F(Lifecycle, ExitAnsweredNoLeavesTheRoundUntouched)
{
    click("btnpay");
    dealNothing();
    ASSERT_EQ(form->round().phase(), Phase::Holding);
    testing::press(*form, QStringLiteral("Im%1").arg(2));
    const RoundState before = form->state();
    desktop.answers[testing::asked(Question::Exit)] = false;
    for (const char* button : {"btnexit", "btnClose"}) {
        click(button);
        EXPECT_EQ(form->round().phase(), Phase::Holding) << button;
    }
    EXPECT_EQ(desktop.asked, (QStringList{testing::asked(Question::Exit), testing::asked(Question::Exit)}));
    EXPECT_EQ(form->state().Credit, before.Credit);
    EXPECT_EQ(form->state().CurrentHand, before.CurrentHand);
    EXPECT_EQ(form->state().Held, before.Held);
    EXPECT_TRUE(desktop.shown.isEmpty());
    EXPECT_FALSE(sound->effectNames().contains("home"));

    desktop.answers[testing::asked(Question::Exit)] = true;
    click("btnexit");
    EXPECT_EQ(form->round().phase(), Phase::Closed);
    EXPECT_EQ(form->state().Money.TakenTotal, before.Credit);
    EXPECT_EQ(desktop.shown, QStringList{QStringLiteral("TForm4")});
}

// Exit pressed in the middle of a deal waits; the question comes when the
// deal has ended, and No leaves the hand to be played.
TEST_F(Lifecycle, ExitDuringAStepAsksWhenTheStepHasEnded)
{
    click("btnpay");
    desktop.answers[testing::asked(Question::Exit)] = false;
    bool pressed = false;
    core::Pause::setHook([&](core::PauseKind, int) {
        if (pressed)
            return;
        pressed = true;
        click("btnexit");
        EXPECT_TRUE(desktop.asked.isEmpty()) << "asked in the middle of the deal";
    });
    dealNothing();
    core::Pause::setHook(nullptr);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(desktop.timesAsked(testing::asked(Question::Exit)), 1);
    EXPECT_EQ(form->round().phase(), Phase::Holding);
    EXPECT_FALSE(form->round().exitPending());
}

TEST_F(Lifecycle, AnotherGameIsOfferedOnlyWhenTheOptionIsSet)
{
    struct Case {
        bool offer;
        bool yes;
    } cases[] = {{false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offer << c.yes);
        testing::resetQuietDesktop();
        form = newTable();
        Options o = form->options();
        o.OfferAnotherGame = c.offer;
        form->setOptions(o);
        desktop.answers[testing::asked(Question::TryAgain)] = c.yes;
        click("btnClose");
        ASSERT_TRUE(form->round().closed());
        // The totals come first, then the offer.
        EXPECT_EQ(desktop.shown, QStringList{QStringLiteral("TForm4")});
        EXPECT_EQ(desktop.timesAsked(testing::asked(Question::TryAgain)), c.offer ? 1 : 0);
        if (c.offer && c.yes) {
            ASSERT_EQ(desktop.programs.size(), 1);
            EXPECT_TRUE(QFileInfo(desktop.programs[0]).isAbsolute());
            EXPECT_EQ(desktop.programs[0], QCoreApplication::applicationFilePath());
            EXPECT_EQ(stored(stored::StartWidth), 1280);
            EXPECT_EQ(stored(stored::StartBitsPerPixel), 32);
        } else {
            EXPECT_TRUE(desktop.programs.isEmpty());
        }
        EXPECT_EQ(stored(stored::OfferAnotherGame), c.offer ? 1 : 0);
    }
}

// The reset questions come after "Exit?" for the unchecked groups only; a
// signal asks nothing, shows nothing and resets nothing.
TEST_F(Lifecycle, ResetQuestionsAtTheExitButNotAtASignal)
{
    for (bool signal : {false, true}) {
        SCOPED_TRACE(signal);
        {
            StoreController s;
            s.write(stored::RedBlackAttempts, 9);
            s.write(stored::Deals, 30);
            s.sync();
        }
        testing::resetQuietDesktop();
        desktop.answers[testing::asked(Question::ResetRedBlack)] = true;
        form = newTable();
        Options o = form->options();
        o.SaveStatistics[0] = false;   // winning combinations: answered No
        o.SaveStatistics[2] = false;   // Red-Black: answered Yes
        form->setOptions(o);
        if (signal)
            form->requestExit(RoundController::ExitKind::Signal);
        else
            click("btnexit");
        ASSERT_TRUE(form->round().closed());
        if (signal) {
            EXPECT_TRUE(desktop.asked.isEmpty());
            EXPECT_TRUE(desktop.shown.isEmpty());
            EXPECT_EQ(stored(stored::RedBlackAttempts), 9);
        } else {
            EXPECT_EQ(desktop.asked,
                      (QStringList{testing::asked(Question::Exit), testing::asked(Question::ResetWins),
                                   testing::asked(Question::ResetRedBlack)}));
            EXPECT_EQ(stored(stored::RedBlackAttempts), 0);
        }
        EXPECT_EQ(stored(stored::Deals), 30);
        EXPECT_EQ(stored(stored::RunNumber), signal ? 2 : 1);
    }
}

// The next table starts from what this one kept. With a luck setting away
// from 0 the jackpot of the run is not kept.
TEST_F(Lifecycle, TheNextTableFindsWhatThisOneKept)
{
    struct Case {
        int luck;
        int keptJackpot;
    } cases[] = {{0, 23456}, {40, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.luck);
        {
            StoreController s;
            s.write(stored::Jackpot, 10000);
            s.sync();
        }
        form = newTable();
        form->setLuckDeal(c.luck);
        form->setJackpot(23456);
        form->setBonusSlots({5, 6, 7, 8});
        form->requestExit(RoundController::ExitKind::Signal);
        ASSERT_TRUE(form->round().closed());
        form = newTable();
        EXPECT_EQ(form->state().Jackpot, c.keptJackpot);
        EXPECT_EQ(form->control<core::TextItem>(QStringLiteral("RxLabel6"))->value(), c.keptJackpot);
        EXPECT_EQ(form->state().BonusSlots, (std::array<int, 4>{5, 6, 7, 8}));
        EXPECT_EQ(form->control<core::TextItem>(QStringLiteral("RxLabel5"))->value(), 5);
    }
    EXPECT_EQ(form->totalsWindow().Label5->text(), QStringLiteral("3"));
}

// The Trainer option survives a restart, on and off, and the next table
// shows the trainer's plate exactly when it is on.
TEST_F(Lifecycle, TheTrainerOptionSurvivesARestart)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Options o = form->options();
        o.Trainer = on;
        form->setOptions(o);
        form->requestExit(RoundController::ExitKind::Signal);
        ASSERT_TRUE(form->round().closed());
        EXPECT_EQ(stored(stored::Trainer), on ? 1 : 0);
        form = newTable();
        EXPECT_EQ(form->options().Trainer, on);
        EXPECT_EQ(form->trainer().on(), on);
        EXPECT_EQ(form->table().trainer->isVisible(), on);
    }
}

// Ctrl+C or kill while a window is open: the window closes, and the table
// closes when the window's step has ended, without anything more shown.
TEST_F(Lifecycle, ASignalClosesTheOpenWindowThenTheTable)
{
    click("btnpay");
    desktop.whileShown = [&](QDialog& window) {
        form->requestExit(RoundController::ExitKind::Signal);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(form->round().closed()) << "closed in the middle of the window's step";
    };
    click("btnabout");
    EXPECT_TRUE(form->round().closed());
    EXPECT_EQ(form->state().Money.TakenTotal, 100);
    EXPECT_EQ(desktop.shown, QStringList{QStringLiteral("Tabout")});
    EXPECT_TRUE(desktop.asked.isEmpty());
}

// The same for every window of the menu: the options close as with Cancel,
// and the table closes once the window's step has ended. Nothing is asked,
// no totals are shown and the closing steps save the run.
TEST_F(Lifecycle, ASignalClosesEachWindowOfTheMenuThenTheTable)
{
    struct Case {
        const char* button;
        const char* window;
    } cases[] = {{"btnoptions", "TForm2"}, {"btntotal", "TForm4"}, {"btnabout", "Tabout"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        core::setTerminationRequested(false);
        testing::resetQuietDesktop();
        form = newTable();
        const int takenBefore = stored(stored::Taken);
        click("btnpay");
        bool stillOpen = true;
        desktop.whileShown = [&](QDialog& window) {
            if (window.objectName() != QLatin1String(c.window))
                return;
            form->requestExit(RoundController::ExitKind::Signal);
            stillOpen = window.isVisible();
        };
        click(c.button);
        EXPECT_FALSE(stillOpen);
        EXPECT_TRUE(form->round().closed());
        EXPECT_EQ(desktop.shown, QStringList{QString::fromLatin1(c.window)});
        EXPECT_TRUE(desktop.asked.isEmpty());
        EXPECT_EQ(stored(stored::Taken) - takenBefore, 100);
    }
}

// A choice made in the options but never confirmed with Ok is not applied
// by a signal (the dialog closed through its Ok before, as Esc does, and
// the choice was kept and stored).
TEST_F(Lifecycle, ASignalLeavesAnUnconfirmedOptionAsItWas)
{
    form->setDoubleUpChoice(DoubleUpChoice::RedBlack);
    click("btnpay");
    desktop.whileShown = [&](QDialog& window) {
        if (window.objectName() != QLatin1String("TForm2"))
            return;
        core::ViewPresser::pressWidget(window.findChild<QRadioButton*>(QStringLiteral("RB2")));   // Big - Small
        form->requestExit(RoundController::ExitKind::Signal);
    };
    click("btnoptions");
    EXPECT_TRUE(form->round().closed());
    EXPECT_EQ(form->options().DoubleUp, DoubleUpChoice::RedBlack);
    EXPECT_EQ(stored(stored::DoubleUp), 1);
}

// The desktop's close (the window manager, Alt+F4) ends the run as Ctrl+C
// does: no totals, no reset question, no "Try again?".
TEST_F(Lifecycle, TheDesktopsCloseEndsTheRunLikeASignal)
{
    Options o = form->options();
    o.OfferAnotherGame = true;
    o.SaveStatistics[2] = false;
    form->setOptions(o);
    const int takenBefore = stored(stored::Taken);
    click("btnpay");
    form->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->round().closed());
    EXPECT_EQ(form->round().exitKind(), RoundController::ExitKind::Signal);
    EXPECT_TRUE(desktop.asked.isEmpty());
    EXPECT_TRUE(desktop.shown.isEmpty());
    EXPECT_TRUE(desktop.programs.isEmpty());
    EXPECT_EQ(stored(stored::Taken) - takenBefore, 100);
}

// Every stored counter stops at the largest number the store holds: a run
// that counts once more past it keeps the limit (it wrapped to a negative
// number, stored as 0, before). One case a counter, each with a hand that
// counts it.
TEST_F(Lifecycle, EveryStoredCounterStopsAtTheLimit)
{
    struct Case {
        const char* what;
        StoredKey key;
        std::array<const char*, 5> hand;
        DoubleUpChoice game;
    };
    const auto& wins = stored::Wins;
    const Case cases[] = {
        {"five of a kind", wins[0], {"AH", "AB", "AV", "AK", "PP"}, DoubleUpChoice::None},
        {"royal flush", wins[1], {"AH", "KH", "QH", "JH", "1H"}, DoubleUpChoice::None},
        {"straight flush", wins[2], {"9H", "8H", "7H", "6H", "5H"}, DoubleUpChoice::None},
        {"four of a kind", wins[3], {"KH", "KB", "KV", "KK", "2H"}, DoubleUpChoice::None},
        {"full house", wins[4], {"KH", "KB", "KV", "4V", "4K"}, DoubleUpChoice::None},
        {"flush", wins[5], {"2H", "5H", "9H", "JH", "KH"}, DoubleUpChoice::None},
        {"straight", wins[6], {"5H", "6B", "7V", "8K", "9H"}, DoubleUpChoice::None},
        {"three of a kind", wins[7], {"KH", "KB", "KV", "2H", "7B"}, DoubleUpChoice::None},
        {"two pairs", wins[8], {"KH", "KB", "4V", "4K", "9V"}, DoubleUpChoice::None},
        {"deals", stored::Deals, {"2H", "7B", "9V", "JK", "4H"}, DoubleUpChoice::None},
        {"credit put in", stored::Staked, {"2H", "7B", "9V", "JK", "4H"}, DoubleUpChoice::None},
        {"Red-Black attempts", stored::RedBlackAttempts, {"KH", "KB", "4V", "4K", "9V"}, DoubleUpChoice::RedBlack},
        {"Red-Black victories", stored::RedBlackVictories, {"KH", "KB", "4V", "4K", "9V"}, DoubleUpChoice::RedBlack},
        {"Big-Small attempts", stored::BigSmallAttempts, {"KH", "KB", "4V", "4K", "9V"}, DoubleUpChoice::BigSmall},
        {"Big-Small victories", stored::BigSmallVictories, {"KH", "KB", "4V", "4K", "9V"}, DoubleUpChoice::BigSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            StoreController s;
            s.write(c.key, core::MoneyLimit);
            s.sync();
        }
        form = newTable();
        form->setDoubleUpChoice(c.game);
        click("btnpay");
        testing::dealCards(*form, random, c.hand);
        for (int i = 1; i <= 5; ++i)
            if (!form->isHeld(i))
                form->ImClick(i);
        click("Deal");
        if (c.game == DoubleUpChoice::RedBlack) {
            random.pushAll({50, card("AH")});   // red, guessed red
            form->barClick(BarButton::BtnRed);
        } else if (c.game == DoubleUpChoice::BigSmall) {
            random.push(card("2K"));   // the dealer's two
            form->barClick(BarButton::BtnYes1);
            random.pushAll({0, card("9V")});
            form->ImClick(2);
        }
        form->requestExit(RoundController::ExitKind::Signal);
        ASSERT_TRUE(form->round().closed());
        EXPECT_EQ(stored(c.key), core::MoneyLimit);
        StoreController s;
        s.write(c.key, 0);
        s.sync();
    }
}

// The table reads the settings file once when it starts: every reading of
// a large file costs its size in time and memory.
TEST_F(Lifecycle, TheSettingsFileIsReadOnceAtTheStart)
{
    const int before = core::SettingsStore::readings();
    form = newTable();
    EXPECT_EQ(core::SettingsStore::readings() - before, 1);
}

// A missing help document is said in a message; nothing is opened.
TEST_F(Lifecycle, AMissingHelpDocumentIsSaid)
{
    form->openHelp(QFileInfo(TDealora::helpPath()).absolutePath() + QStringLiteral("/no-such-page.html"));
    EXPECT_EQ(desktop.told, QStringList{testing::told(Notice::HelpMissing)});
    EXPECT_TRUE(shownHelp().isEmpty());
    form->openHelp(TDealora::helpPath());
    EXPECT_EQ(shownHelp(), QUrl::fromLocalFile(TDealora::helpPath()));
    EXPECT_EQ(desktop.told.size(), 1);
}

TEST_F(Lifecycle, PlayTimeLimitClosesThroughTheClosingSteps)
{
    form->setPlayTimeLimit(1);
    EXPECT_TRUE(form->playTimer().isActive());
    EXPECT_EQ(form->playTimer().interval(), 60000);
    click("btnpay");
    form->Timer2Timer();
    EXPECT_TRUE(form->round().closed());
    EXPECT_TRUE(desktop.asked.isEmpty()) << "the limit asks nothing";
    EXPECT_EQ(form->state().Money.TakenTotal, 100);
    EXPECT_EQ(desktop.shown, QStringList{QStringLiteral("TForm4")});
    EXPECT_TRUE(sound->effectNames().endsWith("home"));

    form = newTable();
    form->setPlayTimeLimit(0);
    EXPECT_FALSE(form->playTimer().isActive());
}

TEST_F(Lifecycle, SplashKeysAndHelp)
{
    ASSERT_TRUE(form->splashShown());
    QTest::keyClick(form->view(), Qt::Key_F1);
    EXPECT_TRUE(form->splashShown()) << "F1 leaves the splash";
    EXPECT_EQ(shownHelp(), QUrl::fromLocalFile(TDealora::helpPath()));
    EXPECT_TRUE(QFileInfo(TDealora::helpPath()).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(TDealora::helpPath())) << "the help document beside the program";

    QTest::keyPress(form->view(), Qt::Key_F2);
    EXPECT_FALSE(form->splashShown());
    EXPECT_TRUE(form->clockShown());
    EXPECT_FALSE(form->control<core::TextItem>(QStringLiteral("abcClockLabel1"))->text().isEmpty());
    QTest::keyRelease(form->view(), Qt::Key_F2);
    EXPECT_FALSE(form->clockShown());

    sound->clear();
    form->helpWindow()->close();
    click("btnhelp");
    EXPECT_EQ(shownHelp(), QUrl::fromLocalFile(TDealora::helpPath()));
    EXPECT_EQ(sound->effectNames(), QStringList{QStringLiteral("click")});
    EXPECT_TRUE(desktop.told.isEmpty());
}

// On a screen too small for the 800 x 600 window once scaled (1920 x 1080
// at 200 % is 960 x 540), the window is scaled down with the table in it,
// and a press still lands on the control under the pointer.
TEST_F(Lifecycle, OnASmallScaledScreenTheTableIsScaledDownAndPressesLand)
{
    form = std::make_unique<testing::QuietJackPotTable>(random, sound, ScreenMetrics{960, 540, 32});
    form->setDoubleUpChoice(DoubleUpChoice::None);
    form->screenControl().applyMode();
    EXPECT_EQ(form->size(), QSize(720, 540));
    form->hideSplash();
    click("btnpay");
    EXPECT_EQ(form->state().Credit, 100);
    dealNothing();
    EXPECT_EQ(form->round().phase(), Phase::Holding);
    const bool held = form->state().Held[2];
    click("Im3");
    EXPECT_NE(form->state().Held[2], held);
}

TEST_F(Lifecycle, SplashGoesAtAClick)
{
    form->show();
    ASSERT_TRUE(form->splashShown());
    QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("Panel2")), Qt::LeftButton);
    EXPECT_FALSE(form->splashShown());
}

TEST(TotalsWindow, AdvantageAndLossOfTheLiveCredit)
{
    TForm4 totals(7);
    EXPECT_EQ(totals.Label5->text(), QStringLiteral("7"));
    struct Case {
        int credit, staked, taken;
        const char *advantage, *loss;
    } cases[] = {{150, 100, 0, "50", "0"}, {80, 100, 0, "0", "20"}, {100, 100, 0, "0", "0"},
                 // At the end of the run the credit has been taken off.
                 {0, 100, 150, "50", "0"}, {0, 300, 290, "0", "10"}};
    for (const Case& c : cases) {
        totals.FormActivate(true, c.credit, c.staked, c.taken);
        EXPECT_EQ(totals.Label1->text(), QString::number(c.staked));
        EXPECT_EQ(totals.Label2->text(), QString::number(c.taken));
        EXPECT_EQ(totals.Label3->text(), QString::fromLatin1(c.advantage));
        EXPECT_EQ(totals.Label4->text(), QString::fromLatin1(c.loss));
    }
    // Without statistics the labels keep the last figures.
    totals.FormActivate(false, 999, 1, 1);
    EXPECT_EQ(totals.Label1->text(), QStringLiteral("300"));
    EXPECT_EQ(totals.Label4->text(), QStringLiteral("10"));
}

TEST(TotalsWindow, YKeepsItOpenAnyOtherKeyOrAClickCloses)
{
    TForm4 totals(1);
    for (auto close : std::initializer_list<std::function<void(TForm4&)>>{
             [](TForm4& w) { QTest::keyClick(&w, Qt::Key_Escape); },
             [](TForm4& w) { QTest::keyClick(&w, Qt::Key_A); },
             [](TForm4& w) { QTest::mouseClick(&w, Qt::LeftButton); }}) {
        totals.show();
        QTest::keyClick(&totals, Qt::Key_Y);
        EXPECT_TRUE(totals.isVisible());
        close(totals);
        EXPECT_FALSE(totals.isVisible());
    }
}

// The about box's links open the help document at its pages about the game
// and about card packs, pages the document has.
TEST_F(Lifecycle, TheAboutBoxLinksOpenTheHelpPages)
{
    QList<QUrl> pages;
    desktop.whileShown = [&](QDialog& window) {
        auto& about = static_cast<Tabout&>(window);
        for (QLabel* link : {about.abcMouseLabel1, about.abcMouseLabel2}) {
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
            pages << shownHelp();
        }
    };
    click("btnabout");
    QUrl game = QUrl::fromLocalFile(TDealora::helpPath());
    QUrl packs = game;
    game.setFragment(QStringLiteral("dealora"));
    packs.setFragment(QStringLiteral("dealora-packs"));
    ASSERT_EQ(pages, (QList<QUrl>{game, packs}));
    QFile document(TDealora::helpPath());
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(document.readAll());
    for (const QUrl& page : pages)
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(page.fragment()))) << page.toString().toStdString();
}

// F2's clock covers neither the paytable nor the window's buttons.
TEST_F(Lifecycle, TheClockCoversNoPaytableRowAndNoButton)
{
    QTest::keyPress(form->view(), Qt::Key_F2);
    ASSERT_TRUE(form->clockShown());
    const QRectF clock = form->control<core::TextItem>(QStringLiteral("abcClockLabel1"))->sceneBoundingRect();
    Table& t = form->table();
    for (int row = 0; row < 10; ++row) {
        EXPECT_FALSE(clock.intersects(t.rowValue[row]->sceneBoundingRect())) << row;
        EXPECT_FALSE(clock.intersects(t.rowCaption[row]->sceneBoundingRect())) << row;
    }
    for (const char* button : {"btnminimize", "Imwind", "btnClose", "Imminim"}) {
        if (auto* item = form->control<QGraphicsObject>(QString::fromLatin1(button)); item && item->isVisible()) {
            EXPECT_FALSE(clock.intersects(item->sceneBoundingRect())) << button;
        }
    }
    QTest::keyRelease(form->view(), Qt::Key_F2);
}

TEST(AboutBox, YShowsThePicturesInTurn)
{
    Tabout about(nullptr);
    about.show();
    auto pictures = [&] { return std::pair(about.Image4->isVisible(), about.Image5->isVisible()); };
    EXPECT_EQ(pictures(), std::pair(false, false));
    QTest::keyClick(&about, Qt::Key_Y);
    EXPECT_EQ(pictures(), std::pair(true, false));
    QTest::keyClick(&about, Qt::Key_Y);
    EXPECT_EQ(pictures(), std::pair(false, true));
    QTest::keyClick(&about, Qt::Key_Y);
    EXPECT_EQ(pictures(), std::pair(false, false));
    QTest::keyClick(&about, Qt::Key_Y);
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    about.show();
    EXPECT_EQ(pictures(), std::pair(false, false)) << "the next opening starts without a picture";
    QTest::mouseClick(&about, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(Lifecycle, MenuWindowsAreStepsOfTheirOwn)
{
    Phase seen = Phase::Idle;
    desktop.whileShown = [&](QDialog&) {
        seen = form->round().phase();
        const int credit = form->state().Credit;
        // The window keeps the pointer off the table; presses that reach
        // it anyway (queued before the window came) change nothing while
        // it is up.
        EXPECT_EQ(core::ViewPresser(form->view()).aim(QStringLiteral("btnpay")).outcome, core::PressOutcome::Covered);
        form->DealClick();     // refused
        form->btnpayClick();   // waits for the window to close
        EXPECT_EQ(form->state().Credit, credit);
    };
    click("btntotal");
    EXPECT_EQ(seen, Phase::WindowOpen);
    EXPECT_EQ(form->state().Credit, 100);
    EXPECT_EQ(form->round().phase(), Phase::Idle);
    click("btnabout");
    form->showLogWindow();
    EXPECT_EQ(desktop.shown, (QStringList{"TForm4", "Tabout", "TForm6"}));
}

}  // namespace
}  // namespace dealora::lifecycle_test
