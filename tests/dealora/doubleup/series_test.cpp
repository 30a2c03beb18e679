// The additional games and the Jack Pot window played through the real
// table: scripted cards and rolls, instant pauses, recorded sounds.
#include "dealora/tdealora.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/pause.h"
#include "core/platform/sound.h"
#include "core/platform/termination.h"
#include "core/rules/random.h"
#include "tests/core/rules/handclassprint.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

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
        testing::press(*form, QStringLiteral("btnpay"));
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
        testing::press(*form, QStringLiteral("Deal"));
        for (int i = 1; i <= 5; ++i)
            if (!form->isHeld(i))
                testing::press(*form, QStringLiteral("Im%1").arg(i));
        testing::press(*form, QStringLiteral("Deal"));
    }
    // A right guess of red: roll, then a red card.
    void guessRed(const char* redCard)
    {
        random.pushAll({50, card(redCard)});
        testing::press(*form, QStringLiteral("BtnRed"));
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
    testing::press(*form, QStringLiteral("BtnCash"));
    EXPECT_EQ(state().Credit, credit + 300);
    EXPECT_FALSE(shown("RdBl"));
    EXPECT_EQ(form->round().phase(), Phase::Idle);
    EXPECT_EQ(state().Stats.RedBlackAttempts, 7);
    EXPECT_EQ(state().Stats.RedBlackVictories, 7);
    EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
}

// A series takes only its own bar's buttons: the other bar's handlers,
// should they be reached in the middle of a series, neither pay nor play.
TEST_F(DoubleUpSeries, AGameTakesOnlyItsOwnBarsButtons)
{
    using B = BarButton;
    struct Case {
        DoubleUpChoice game;
        std::vector<BarButton> foreign;
    };
    const Case cases[] = {
        {DoubleUpChoice::RedBlack, {B::BtnYes1, B::BtnHalf1, B::BtnCash1}},
        {DoubleUpChoice::BigSmall, {B::BtnRed, B::BtnBlack, B::BtnNo, B::BtnCash, B::Btn12}},
        {DoubleUpChoice::RussianRoulette, {B::BtnRed, B::BtnNo, B::BtnCash, B::Btn12}},
    };
    for (const Case& c : cases) {
        table(c.game);
        win({"KH", "KB", "4V", "4K", "9V"});
        ASSERT_EQ(form->round().phase(), Phase::DoubleUpWaits);
        const RoundState before = state();
        const int draws = random.draws();
        for (BarButton button : c.foreign)
            form->barClick(button);
        EXPECT_EQ(form->round().phase(), Phase::DoubleUpWaits);
        EXPECT_EQ(state().Credit, before.Credit);
        EXPECT_EQ(state().WinAmount, before.WinAmount);
        EXPECT_EQ(state().DoubleStage, before.DoubleStage);
        EXPECT_EQ(random.draws(), draws);
    }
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
        testing::press(*form, QStringLiteral("BtnBlack"));
        EXPECT_EQ(state().seriesOn(), c.won) << c.luck << " " << c.roll;
        EXPECT_EQ(state().Stats.RedBlackAttempts, 0);   // luck touched: nothing counted
    }
}

TEST_F(DoubleUpSeries, HalfOfSevenCreditsThreeAndHalfOfOneFinishes)
{
    table(DoubleUpChoice::BigSmall);
    win({"KH", "KB", "4V", "4K", "9V"});
    const int credit = state().Credit;
    const_cast<RoundState&>(state()).WinAmount = 7;   // an odd stake
    testing::press(*form, QStringLiteral("BtnHalf1"));
    EXPECT_EQ(state().WinAmount, 3);
    EXPECT_EQ(state().Credit, credit + 3);
    testing::press(*form, QStringLiteral("BtnHalf1"));   // 3 -> 1
    testing::press(*form, QStringLiteral("BtnHalf1"));   // 1 -> 0: finished
    EXPECT_FALSE(state().seriesOn());
    EXPECT_EQ(state().Credit, credit + 3 + 1);
    EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
}

TEST_F(DoubleUpSeries, BigSmallTiesKeepStakeAndStageAndWinsStopAtTheTop)
{
    table(DoubleUpChoice::BigSmall);
    win({"KH", "KB", "4V", "4K", "9V"});
    const int stage = state().DoubleStage;
    random.push(card("9H"));   // the dealer's nine
    testing::press(*form, QStringLiteral("BtnYes1"));
    ASSERT_EQ(form->round().phase(), Phase::PickWaits);
    random.pushAll({0, card("9V")});
    testing::press(*form, QStringLiteral("Im%1").arg(3));
    EXPECT_EQ(state().WinAmount, 3);
    EXPECT_EQ(state().DoubleStage, stage);
    EXPECT_TRUE(shown("BtnYes1"));
    // A dealer's joker loses to any pick.
    random.push(core::JokerCode);
    testing::press(*form, QStringLiteral("BtnYes1"));
    random.pushAll({0, card("2K")});
    testing::press(*form, QStringLiteral("Im%1").arg(1));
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
    testing::press(*form, QStringLiteral("BtnYes1"));
    random.pushAll({0, card("2K"), card("3H"), card("5H"), card("6H"), card("7H")});
    testing::press(*form, QStringLiteral("Im%1").arg(2));
    EXPECT_FALSE(state().seriesOn());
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
    testing::press(*form, QStringLiteral("BtnYes1"));
    EXPECT_EQ(state().DoubleStage, 6);
    EXPECT_EQ(number("RxLabel27"), 4);
    EXPECT_EQ(form->table().pist->frame(), 1);
    const int credit = state().Credit;
    testing::press(*form, QStringLiteral("BtnCash1"));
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
        testing::press(*form, QStringLiteral("BtnYes1"));   // survives (six loaded)
        testing::press(*form, QStringLiteral("BtnYes1"));   // shot (five loaded)
        core::Pause::setHook(nullptr);
        EXPECT_FALSE(state().seriesOn());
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
        ASSERT_TRUE(state().seriesOn());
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
    // The bar lies over Deal, the bets and pay: no pointer reaches them.
    // Whatever presses them anyway (a key, a press queued before the bar
    // came) is refused by the round.
    core::ViewPresser hand(form->view());
    for (const char* name : {"Deal", "btnbet2", "btnpay"})
        EXPECT_EQ(hand.aim(QString::fromLatin1(name)).outcome, core::PressOutcome::Covered) << name;
    form->DealClick();
    form->btnbet2Click();
    form->btnpayClick();
    form->DealShowcase();
    EXPECT_EQ(state().Credit, before.Credit);
    EXPECT_EQ(state().Bet, before.Bet);
    EXPECT_TRUE(state().seriesOn());
    // The bar of the other game does nothing either.
    form->barClick(BarButton::BtnYes1);
    form->barClick(BarButton::BtnCash1);
    EXPECT_TRUE(state().seriesOn());
    EXPECT_EQ(state().WinAmount, 3);
}

// Coming back to the table (the window active again: an alt-tab, a window
// over it closed) refreshes the paytable but leaves the top prize of a
// running series as the series made it; after the series the refresh sets
// row 1 again.
TEST_F(DoubleUpSeries, ActivatingTheTableKeepsTheTopPrizeOfTheSeries)
{
    struct Case {
        DoubleUpChoice game;
        bool half;
        int top;
    };
    // Two pairs (3): the roulette's top is 42 x 6; Red-Black's 300, halved.
    const Case cases[] = {{DoubleUpChoice::RussianRoulette, false, 252}, {DoubleUpChoice::RedBlack, true, 150}};
    auto other = std::make_unique<QWidget>();
    for (const Case& c : cases) {
        table(c.game);
        form->show();
        auto comeBack = [&] {
            other->show();
            other->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        };
        win({"KH", "KB", "4V", "4K", "9V"});
        if (c.half)
            testing::press(*form, QStringLiteral("Btn12"));
        ASSERT_EQ(state().TopPrize, c.top);
        comeBack();
        EXPECT_EQ(state().TopPrize, c.top);
        EXPECT_EQ(number("RxLabel25"), c.top);
        testing::takeTheStake(*form);
        ASSERT_FALSE(state().seriesOn());
        comeBack();
        EXPECT_EQ(state().TopPrize, 300);
    }
}

// With the game drawn at random, a Red-Black series that reached the top
// leaves the half button to the next Red-Black series.
TEST_F(DoubleUpSeries, WithARandomGameTheHalfButtonComesBackAfterATop)
{
    options.AlwaysSeven = true;
    table(DoubleUpChoice::Random);
    const std::array<const char*, 5> hands[] = {{"KH", "KB", "KV", "KK", "3H"},   // four kings: the top at once
                                                {"KH", "KB", "4V", "4K", "9V"}};  // two pairs: seven steps
    for (const auto& cards : hands) {
        testing::dealCards(*form, random, cards);
        for (int i = 1; i <= 5; ++i)
            if (!form->isHeld(i))
                testing::press(*form, QStringLiteral("Im%1").arg(i));
        random.push(0);   // the game drawn: Red-Black, the first of three
        testing::drawCards(*form, random, {});
        ASSERT_EQ(state().Game, DoubleUpGame::RedBlack);
        ASSERT_TRUE(shown("Panel3"));
        EXPECT_EQ(shown("Btn12"), state().DoubleStage > 2) << cards[0];
        testing::press(*form, QStringLiteral("BtnCash"));
        ASSERT_FALSE(state().seriesOn());
    }
}

// In Deuces Wild the deuces of the hand turn into the plain twos they are
// once the win is announced (Red-Black is played beside them), and show
// wild again from the next deal.
TEST_F(DoubleUpSeries, DeucesShowAsPlainTwosInTheAdditionalGame)
{
    table(DoubleUpChoice::RedBlack, 2);
    win({"5H", "5B", "2V", "9K", "JH"});   // three of a kind
    ASSERT_TRUE(shown("Panel3"));
    EXPECT_EQ(form->control<core::CardItem>("Im3")->picture(), "2V2");
    guessRed("AH");
    EXPECT_EQ(form->control<core::CardItem>("Im3")->picture(), "2V2");
    testing::press(*form, QStringLiteral("BtnCash"));
    testing::dealCards(*form, random, {"2H", "7B", "9V", "JK", "4H"});
    EXPECT_EQ(form->control<core::CardItem>("Im1")->picture(), "2H4");
}

// Big-Small's question shows the deck the dealer's card will come from.
TEST_F(DoubleUpSeries, BigSmallsQuestionShowsTheDeck)
{
    table(DoubleUpChoice::BigSmall);
    win({"KH", "KB", "4V", "4K", "9V"});
    ASSERT_EQ(form->control<core::TextItem>("message1")->text(), "Double Up?");
    ASSERT_TRUE(shown("RdBl"));
    EXPECT_TRUE(shown("cards"));
    EXPECT_EQ(form->control<core::CardItem>("cards")->picture(),
              QString::fromStdString(form->pictureNames().name(state().BackIndex)));
}

// The third find of the Jack Pot flashes the window yellow; the amount won
// stays readable on it (drawn dark, not yellow on yellow).
TEST_F(DoubleUpSeries, TheJackPotFlashKeepsTheAmountReadable)
{
    options.LuckJackPot = 1;   // every choice finds the joker
    table(DoubleUpChoice::None);
    TAboutBox4& box = form->jackPotWindow();
    int darkPixels = -1;
    core::Pause::setHook([&](core::PauseKind kind, int ms) {
        if (kind != core::PauseKind::Sleep || ms != 300 || !box.isVisible() || darkPixels >= 0)
            return;
        const QImage shot = box.grab(box.RxLabel8->geometry()).toImage();
        darkPixels = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                darkPixels += qGray(shot.pixel(x, y)) < 100;
    });
    QObject::connect(&box, &TAboutBox4::opened, form.get(), [&] {
        QTest::keyClick(&box, Qt::Key_Space);
        for (int find = 0; find < 3 && box.isVisible(); ++find) {
            box.ImageClick(1);
            box.BitBtn1Click();
        }
    });
    form->control("RdBl")->show();
    form->DealShowcase();
    core::Pause::setHook(nullptr);
    ASSERT_GE(darkPixels, 0) << "no flash";
    EXPECT_GT(darkPixels, 50);
    EXPECT_EQ(state().Money.JackpotPaid, 10000);
}

// No series pays less than the paytable shows for the hand. For every class
// of every variant, in each additional game and with both "always seven"
// settings, at bet 3: the top prize is at least the hand's own value, and
// the take pressed at once pays the stake (the hand's value) below the top,
// or what the top pays: with "always seven" the hand's own row, otherwise
// row 1 (a royal flush in Big-Small: its own row).
TEST(SeriesStart, NoHandIsPaidBelowItsOwnRow)
{
    using enum core::HandClass;
    struct Hand {
        core::HandClass combination;
        std::array<const char*, 5> cards;
    };
    const std::vector<Hand> jokerAndJacks{
        {RoyalFlush, {"AH", "KH", "QH", "JH", "1H"}}, {StraightFlush, {"9H", "8H", "7H", "6H", "5H"}},
        {FourOfAKind, {"KH", "KB", "KV", "KK", "3H"}}, {FullHouse, {"KH", "KB", "KV", "4K", "4H"}},
        {Flush, {"2H", "5H", "9H", "JH", "KH"}}, {Straight, {"9H", "8B", "7V", "6K", "5H"}},
        {ThreeOfAKind, {"KH", "KB", "KV", "4K", "7H"}}, {TwoPairs, {"KH", "KB", "4V", "4K", "9V"}}};
    std::vector<Hand> joker = jokerAndJacks;
    joker.push_back({FiveOfAKind, {"AH", "AB", "AV", "AK", "PP"}});
    std::vector<Hand> jacks = jokerAndJacks;
    jacks.push_back({Pair, {"JH", "JB", "4V", "7K", "9V"}});
    const std::vector<Hand> deuces{
        {RoyalFlush, {"AH", "KH", "QH", "JH", "1H"}}, {FourDeuces, {"2H", "2B", "2V", "2K", "9H"}},
        {WildRoyalFlush, {"AH", "KH", "QH", "JH", "2B"}}, {FiveOfAKind, {"5H", "5B", "5V", "2K", "2H"}},
        {StraightFlush, {"9H", "8H", "7H", "6H", "2B"}}, {FourOfAKind, {"5H", "5B", "5V", "2K", "9V"}},
        {FullHouse, {"5H", "5B", "9V", "9K", "2H"}}, {Flush, {"3H", "6H", "8H", "JH", "KH"}},
        {Straight, {"9H", "8B", "7V", "6K", "5H"}}, {ThreeOfAKind, {"5H", "5B", "2V", "9K", "JH"}}};
    const std::pair<core::Variant, const std::vector<Hand>*> variants[] = {
        {core::Variant::JokerPoker, &joker}, {core::Variant::JacksOrBetter, &jacks}, {core::Variant::DeucesWild, &deuces}};
    const DoubleUpChoice games[] = {DoubleUpChoice::RedBlack, DoubleUpChoice::BigSmall, DoubleUpChoice::RussianRoulette};
    constexpr int Bet = 3;

    for (const auto& [variant, hands] : variants) {
        const int rowOne = Bet * core::payRows(variant)[0].multiplier;
        for (const DoubleUpChoice game : games) {
            for (const bool alwaysSeven : {false, true}) {
                core::ScriptedRandom random;
                auto sound = std::make_shared<core::RecordingSoundBackend>();
                testing::QuietJackPotTable form(random, sound, ScreenMetrics{1280, 800, 32});
                Options o;
                o.GameVariant = static_cast<int>(variant);
                o.DoubleUp = game;
                o.AlwaysSeven = alwaysSeven;
                form.setOptions(o);
                testing::press(form, QStringLiteral("btnpay"));
                for (int i = 1; i < Bet; ++i)
                    testing::press(form, QStringLiteral("btnbet2"));
                ASSERT_EQ(form.state().Bet, Bet);
                for (const Hand& h : *hands) {
                    SCOPED_TRACE(::testing::Message() << "variant " << static_cast<int>(variant) << ", game "
                                                      << static_cast<int>(game) << ", always seven " << alwaysSeven
                                                      << ", hand " << core::handLetter(h.combination));
                    testing::dealCards(form, random, h.cards);
                    for (int i = 1; i <= 5; ++i)
                        if (!form.isHeld(i))
                            testing::press(form, QStringLiteral("Im%1").arg(i));
                    testing::drawCards(form, random, {});
                    const RoundState& s = form.state();
                    ASSERT_EQ(s.Eval.Combination, h.combination);
                    ASSERT_TRUE(s.seriesOn());
                    const int row = core::rowOfCombination(variant, h.combination, h.combination == Pair);
                    const int own = Bet * core::payRows(variant)[row - 1].multiplier;
                    EXPECT_GE(s.TopPrize, own);

                    const int stage = s.Eval.CombinationRank;
                    int paid = own;   // the stake, below the top
                    if (game != DoubleUpChoice::RussianRoulette) {
                        if (alwaysSeven && stage <= 4)
                            paid = own;
                        else if (stage <= 2)
                            paid = game == DoubleUpChoice::BigSmall && h.combination == RoyalFlush ? own : rowOne;
                    }
                    const int credit = s.Credit;
                    testing::takeTheStake(form);
                    ASSERT_FALSE(s.seriesOn());
                    EXPECT_EQ(s.Credit - credit, paid);
                    EXPECT_GE(s.Credit - credit, own);
                }
                EXPECT_EQ(form.state().Credit, testing::expectedCredit(form.state()));
            }
        }
    }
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

// "Yes!" turns the cards over only once a card is chosen face down: a press
// before, or a card pressed while the joker still runs, chooses nothing.
TEST_F(DoubleUpSeries, JackPotYesWaitsForACardChosenFaceDown)
{
    options.LuckJackPot = 1;
    table(DoubleUpChoice::None);
    TAboutBox4& box = form->jackPotWindow();
    QObject::connect(&box, &TAboutBox4::opened, form.get(), [&] {
        box.ImageClick(0);   // the joker still runs
        QTest::keyClick(&box, Qt::Key_Space);
        box.BitBtn1Click();
        EXPECT_EQ(form->round().phase(), Phase::JackPotChoosing);
        EXPECT_FALSE(box.BitBtn1->isEnabled());
        box.ImageClick(1);
        box.BitBtn1Click();   // found: a third paid, three cards face down again
        EXPECT_EQ(form->round().phase(), Phase::JackPotChoosing);
        box.BitBtn1Click();
        EXPECT_EQ(form->round().phase(), Phase::JackPotChoosing);
        box.endNow();
    });
    form->control("RdBl")->show();
    form->DealShowcase();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(state().Money.JackpotPaid, 3333);
    EXPECT_EQ(state().Jackpot, 10000);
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

// A signal during the step that brings the Jack Pot (a player's logout in
// the Take's last second): the window does not open, nothing is found, the
// jackpot stays on the meter and the table closes. It opened before and
// counted for minutes with the signal waiting behind it.
TEST_F(DoubleUpSeries, ASignalJustBeforeTheJackPotKeepsItsWindowShut)
{
    options.LuckJackPot = 1;
    table(DoubleUpChoice::None);
    form->round().setJackpot(12345);
    TAboutBox4& box = form->jackPotWindow();
    int opened = 0;
    QObject::connect(&box, &TAboutBox4::opened, form.get(), [&] {
        ++opened;
        box.endNow();
    });
    bool sent = false;
    core::Pause::setHook([&](core::PauseKind, int) {
        if (!sent && form->round().phase() == Phase::Finishing) {
            sent = true;
            form->requestExit(RoundController::ExitKind::Signal);
        }
    });
    const int credit = state().Credit;
    form->control("RdBl")->show();
    form->DealShowcase();
    core::Pause::setHook(nullptr);
    ASSERT_TRUE(sent);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(form->round().phase(), Phase::Closed);
    EXPECT_EQ(state().Money.JackpotPaid, 0);
    EXPECT_EQ(state().Jackpot, 12345);
    EXPECT_EQ(state().Money.TakenTotal, credit + 300);
    EXPECT_EQ(state().Money.TakenTotal, testing::expectedCredit(state()));
}

}  // namespace
}  // namespace dealora::series_test
