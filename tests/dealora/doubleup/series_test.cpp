// The additional games and the Jack Pot window played through the real
// table: scripted cards and rolls, instant pauses, recorded sounds.
#include "dealora/tdealora.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/pause.h"
#include "core/platform/sound.h"
#include "core/platform/termination.h"
#include "core/rules/random.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dealora::series_test {
namespace {

using testing::card;
using Phase = RoundController::Phase;

class DoubleUpSeries : public ::testing::Test {
protected:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<TDealora> form;
    Options options;

    void table(DoubleUpChoice game, int variant = 0)
    {
        options.DoubleUp = game;
        options.GameVariant = variant;
        form = std::make_unique<TDealora>(random, sound, ScreenMetrics{1280, 800, 32});
        form->setOptions(options);
        form->btnpayClick();
    }
    const RoundState& state() const { return form->state(); }
    bool shown(const QString& name) { return form->control<QGraphicsObject>(name)->isVisible(); }
    int number(const QString& name) { return form->control<core::TextItem>(name)->value(); }

    // A hand dealt and kept whole: its win is announced at once.
    void win(std::array<const char*, 5> cards)
    {
        random.push(100);
        for (const char* c : cards)
            random.push(card(c));
        form->DealClick();
        for (int i = 1; i <= 5; ++i)
            if (!form->isHeld(i))
                form->ImClick(i);
        form->DealClick();
    }
    // A right guess of red: roll, then a red card.
    void guessRed(const char* redCard)
    {
        random.pushAll({50, card(redCard)});
        form->BtnRedClick();
    }
};

TEST_F(DoubleUpSeries, TwoPairsClimbSevenStepsAndTheTopReplacesTheStake)
{
    table(DoubleUpChoice::RedBlack);
    win({"KH", "KB", "4V", "4K", "9V"});
    ASSERT_EQ(form->round().phase(), Phase::DoubleUpWaits);
    EXPECT_EQ(number("RxLabel23"), 3);
    EXPECT_EQ(form->control<core::TextItem>("message1")->text(), "Red or Black?");
    const char* reds[] = {"AH", "2H", "3H", "5H", "6H", "7H"};
    int stake = 3;
    for (int i = 0; i < 6; ++i) {
        guessRed(reds[i]);
        stake *= 2;
        EXPECT_EQ(number("RxLabel23"), stake);
        EXPECT_EQ(form->control<core::CardItem>(QStringLiteral("crd%1").arg(i + 1))->picture().left(2),
                  QString::fromLatin1(reds[i]));
    }
    EXPECT_EQ(stake, 192);
    EXPECT_EQ(form->table().Duble->frame(), 6);
    guessRed("8H");
    // 384 replaced by the top prize, row 1.
    EXPECT_EQ(number("RxLabel23"), 300);
    EXPECT_EQ(form->control<core::TextItem>("message1")->text(), "Yahoo-o!");
    EXPECT_FALSE(shown("BtnRed"));
    EXPECT_FALSE(shown("Btn12"));
    const int credit = state().Credit;
    form->BtnCashClick();
    EXPECT_EQ(state().Credit, credit + 300);
    EXPECT_FALSE(shown("RdBl"));
    EXPECT_EQ(form->round().phase(), Phase::Idle);
    EXPECT_EQ(state().Stats.RedBlackAttempts, 7);
    EXPECT_EQ(state().Stats.RedBlackVictories, 7);
    EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
}

TEST_F(DoubleUpSeries, AFullHouseStartsAtPlaceFive)
{
    table(DoubleUpChoice::RedBlack);
    win({"KH", "KB", "4V", "KV", "4K"});
    for (const char* c : {"AH", "2H", "3H"})
        guessRed(c);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(shown(QStringLiteral("crd%1").arg(k)));
    for (int k = 5; k <= 7; ++k)
        EXPECT_TRUE(shown(QStringLiteral("crd%1").arg(k)));
    EXPECT_EQ(number("RxLabel23"), 300);
}

TEST_F(DoubleUpSeries, LuckForcesTheColourExceptAtTheTopRoll)
{
    struct Case {
        int luck, roll;
        bool won;
    };
    // Black guessed; the natural card offered first is red.
    const Case cases[] = {{100, 99, true}, {100, 100, false}, {-100, 0, false}};
    for (const Case& c : cases) {
        options.LuckRedBlack = c.luck;
        table(DoubleUpChoice::RedBlack);
        win({"KH", "KB", "4V", "4K", "9V"});
        random.pushAll({c.roll, card("AH"), card("AV")});
        form->BtnBlackClick();
        EXPECT_EQ(state().SeriesOn, c.won) << c.luck << " " << c.roll;
        EXPECT_EQ(state().Stats.RedBlackAttempts, 0);   // luck touched: nothing counted
    }
}

TEST_F(DoubleUpSeries, HalfOfSevenCreditsThreeAndHalfOfOneFinishes)
{
    table(DoubleUpChoice::BigSmall);
    win({"KH", "KB", "4V", "4K", "9V"});
    const int credit = state().Credit;
    const_cast<RoundState&>(state()).WinAmount = 7;   // an odd stake
    form->BtnHalf1Click();
    EXPECT_EQ(state().WinAmount, 3);
    EXPECT_EQ(state().Credit, credit + 3);
    form->BtnHalf1Click();   // 3 -> 1
    form->BtnHalf1Click();   // 1 -> 0: finished
    EXPECT_FALSE(state().SeriesOn);
    EXPECT_EQ(state().Credit, credit + 3 + 1);
    EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
}

TEST_F(DoubleUpSeries, BigSmallTiesKeepStakeAndStageAndWinsStopAtTheTop)
{
    table(DoubleUpChoice::BigSmall);
    win({"KH", "KB", "4V", "4K", "9V"});
    const int stage = state().DoubleStage;
    random.push(card("9H"));   // the dealer's nine
    form->BtnYes1Click();
    ASSERT_EQ(form->round().phase(), Phase::PickWaits);
    random.pushAll({0, card("9V")});
    form->ImClick(3);
    EXPECT_EQ(state().WinAmount, 3);
    EXPECT_EQ(state().DoubleStage, stage);
    EXPECT_TRUE(shown("BtnYes1"));
    // A dealer's joker loses to any pick.
    random.push(core::JokerCode);
    form->BtnYes1Click();
    random.pushAll({0, card("2K")});
    form->ImClick(1);
    EXPECT_EQ(state().WinAmount, 6);
    EXPECT_EQ(state().DoubleStage, stage - 1);
    EXPECT_EQ(state().Stats.BigSmallAttempts, 2);
    EXPECT_EQ(state().Stats.BigSmallVictories, 1);
}

TEST_F(DoubleUpSeries, ALostPickShowsTheOtherCardsAndFinishes)
{
    table(DoubleUpChoice::BigSmall);
    win({"KH", "KB", "4V", "4K", "9V"});
    random.push(card("KV"));
    form->BtnYes1Click();
    random.pushAll({0, card("2K"), card("3H"), card("5H"), card("6H"), card("7H")});
    form->ImClick(2);
    EXPECT_FALSE(state().SeriesOn);
    EXPECT_EQ(state().Money.DoubleUpLost, 3);
    EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
}

TEST_F(DoubleUpSeries, RouletteRaisesFromTheWinAndTheFirstPullSurvives)
{
    table(DoubleUpChoice::RussianRoulette);
    win({"KH", "KB", "4V", "4K", "9V"});   // 3
    EXPECT_EQ(state().TopPrize, 42 * 6);    // 3 -> 4 -> 6
    EXPECT_TRUE(shown("RusRul"));
    random.push(5);   // the highest chamber: still alive with six loaded
    form->BtnYes1Click();
    EXPECT_EQ(state().DoubleStage, 6);
    EXPECT_EQ(number("RxLabel27"), 4);
    EXPECT_EQ(form->table().pist->frame(), 1);
    const int credit = state().Credit;
    form->BtnCash1Click();
    EXPECT_EQ(state().Credit, credit + 4);
    EXPECT_EQ(state().ChambersLoaded, 6);
}

TEST_F(DoubleUpSeries, AShotLosesTheStakeFlashesRedAndOpensNoJackPot)
{
    for (bool disableBlood : {false, true}) {
        options.DisableBlood = disableBlood;
        table(DoubleUpChoice::RussianRoulette);
        int opened = 0;
        QObject::connect(&form->jackPotWindow(), &TAboutBox4::opened, form.get(), [&] { ++opened; });
        bool flashed = false;
        core::Pause::setHook([&](core::PauseKind, int) { flashed = flashed || shown("blood"); });
        form->control("RdBl")->show();
        form->DealShowcase();   // five aces: a Jack Pot hand
        random.pushAll({5, 5});
        form->BtnYes1Click();   // survives (six loaded)
        form->BtnYes1Click();   // shot (five loaded)
        core::Pause::setHook(nullptr);
        EXPECT_FALSE(state().SeriesOn);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(flashed, !disableBlood);
        EXPECT_EQ(state().ChambersLoaded, 6);
        EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
    }
}

// Leaving while a series waits ends the round as it stands: the stake is
// lost, the credit is taken away.
TEST_F(DoubleUpSeries, AnExitWhileASeriesWaitsLosesTheStake)
{
    table(DoubleUpChoice::RedBlack);
    form->show();
    win({"KH", "KB", "4V", "4K", "9V"});
    guessRed("AH");
    ASSERT_EQ(state().WinAmount, 6);
    const int credit = state().Credit;
    form->requestExit(RoundController::ExitKind::ExitButton);
    EXPECT_EQ(form->round().phase(), Phase::Closed);
    EXPECT_EQ(state().Credit, 0);
    EXPECT_EQ(state().Money.TakenTotal, credit);
    EXPECT_EQ(state().Money.DoubleUpLost, 6);
    EXPECT_EQ(state().Money.TakenTotal, testing::expectedCredit(state()));
}

// Ctrl+C, kill or the desktop's close while a series waits asks nothing:
// the stake goes to the credit as Take would pay it, and the credit taken
// off holds it. (The exit buttons keep their rule: the stake is lost.)
TEST_F(DoubleUpSeries, ASignalWhileASeriesWaitsPaysTheStake)
{
    for (DoubleUpChoice game : {DoubleUpChoice::RedBlack, DoubleUpChoice::BigSmall, DoubleUpChoice::RussianRoulette}) {
        SCOPED_TRACE(static_cast<int>(game));
        core::setTerminationRequested(false);
        table(game);
        form->show();
        win({"KH", "KB", "4V", "4K", "9V"});
        ASSERT_TRUE(state().SeriesOn);
        const int stake = game == DoubleUpChoice::RussianRoulette ? state().RouletteAmount : state().WinAmount;
        ASSERT_GT(stake, 0);
        const int credit = state().Credit;
        form->requestExit(RoundController::ExitKind::Signal);
        EXPECT_EQ(form->round().phase(), Phase::Closed);
        EXPECT_EQ(state().Money.TakenTotal, credit + stake);
        EXPECT_EQ(state().Money.DoubleUpLost, 0);
        EXPECT_EQ(state().Money.TakenTotal, testing::expectedCredit(state()));
    }
}

// A signal in the middle of a draw that wins, with an additional game
// chosen: the draw ends, and the win is paid, not lost in the series.
TEST_F(DoubleUpSeries, ASignalDuringAWinningDrawPaysTheWin)
{
    table(DoubleUpChoice::RedBlack);
    form->show();
    random.push(100);
    for (const char* c : {"KH", "KB", "4V", "4K", "9V"})
        random.push(card(c));
    form->DealClick();
    for (int i = 1; i <= 5; ++i)
        if (!form->isHeld(i))
            form->ImClick(i);
    const int credit = state().Credit;
    bool sent = false;
    core::Pause::setHook([&](core::PauseKind, int) {
        const Phase phase = form->round().phase();
        if (!sent && (phase == Phase::Drawing || phase == Phase::Announcing)) {
            sent = true;
            form->requestExit(RoundController::ExitKind::Signal);
        }
    });
    form->DealClick();
    core::Pause::setHook(nullptr);
    ASSERT_TRUE(sent);
    EXPECT_EQ(form->round().phase(), Phase::Closed);
    EXPECT_EQ(state().Money.TakenTotal, credit + 3);   // two pairs: 3
    EXPECT_EQ(state().Money.TakenTotal, testing::expectedCredit(state()));
}

TEST_F(DoubleUpSeries, TheGateRefusesTheRoundsButtonsWhileASeriesWaits)
{
    table(DoubleUpChoice::RedBlack);
    win({"KH", "KB", "4V", "4K", "9V"});
    const RoundState before = state();
    form->DealClick();
    form->btnbet2Click();
    form->btnpayClick();
    form->DealShowcase();
    EXPECT_EQ(state().Credit, before.Credit);
    EXPECT_EQ(state().Bet, before.Bet);
    EXPECT_TRUE(state().SeriesOn);
    // The bar of the other game does nothing either.
    form->BtnYes1Click();
    form->BtnCash1Click();
    EXPECT_TRUE(state().SeriesOn);
    EXPECT_EQ(state().WinAmount, 3);
}

// The Jack Pot window, opened by the showcase's five aces (no additional game).
TEST_F(DoubleUpSeries, JackPotThirdsPayTheWholeMeterAndTheFloorHolds)
{
    struct Case {
        int luck;
        int paid, meter;
    };
    const Case cases[] = {{1, 10000, 10000}, {-1, 0, 10000}};
    for (const Case& c : cases) {
        options.LuckJackPot = c.luck;
        table(DoubleUpChoice::None);
        TAboutBox4& box = form->jackPotWindow();
        QStringList steps;
        QObject::connect(&box, &TAboutBox4::opened, form.get(), [&] {
            steps << (box.Label1->isVisible() ? "press any key" : "");
            QTest::keyClick(&box, Qt::Key_F12);   // does not end the count
            steps << (box.Label1->isVisible() ? "counting" : "");
            QTest::keyClick(&box, Qt::Key_F4, Qt::AltModifier);
            QTest::keyClick(&box, Qt::Key_Space);
            steps << (box.Label1->isVisible() ? "" : "counted");
            for (int find = 0; find < 3 && box.isVisible(); ++find) {
                box.ImageClick(1);
                box.BitBtn1Click();
                QCoreApplication::processEvents();
            }
        });
        const int credit = state().Credit;
        form->control("RdBl")->show();
        form->DealShowcase();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(steps, (QStringList{"press any key", "counting", "counted"}));
        EXPECT_EQ(state().Money.JackpotPaid, c.paid);
        EXPECT_EQ(state().Credit, credit + 300 + c.paid);
        EXPECT_EQ(state().Jackpot, c.meter);
        EXPECT_EQ(number("RxLabel6"), c.meter);
        EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
        EXPECT_EQ(form->round().phase(), Phase::Idle);
    }
}

// A signal while the Jack Pot window is open closes it from any of its
// states, with what was found paid and the rest back on the meter; then the
// table closes and the jackpot is kept.
TEST_F(DoubleUpSeries, ASignalClosesTheJackPotWindowInEachState)
{
    struct Case {
        const char* state;
        int finds;          // finds made before the signal
        bool counted;       // the count ended by a key
        int paid, meter;
    };
    const Case cases[] = {{"counting", 0, false, 0, 10000},
                          {"choosing", 0, true, 0, 10000},
                          {"after a find", 1, true, 3333, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        core::setTerminationRequested(false);
        options.LuckJackPot = 1;
        table(DoubleUpChoice::None);
        TAboutBox4& box = form->jackPotWindow();
        QObject::connect(&box, &TAboutBox4::opened, form.get(), [&] {
            if (c.counted)
                QTest::keyClick(&box, Qt::Key_Space);
            for (int find = 0; find < c.finds; ++find) {
                box.ImageClick(1);
                box.BitBtn1Click();
            }
            form->requestExit(RoundController::ExitKind::Signal);
            EXPECT_FALSE(box.isVisible());
        });
        const int credit = state().Credit;
        form->control("RdBl")->show();
        form->DealShowcase();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(form->round().phase(), Phase::Closed);
        EXPECT_EQ(state().Money.JackpotPaid, c.paid);
        EXPECT_EQ(state().Money.TakenTotal, credit + 300 + c.paid);
        EXPECT_EQ(state().Jackpot, c.meter);
        EXPECT_EQ(state().Money.TakenTotal, testing::expectedCredit(state()));
    }
}

}  // namespace
}  // namespace dealora::series_test
