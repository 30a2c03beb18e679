// Ctrl+C, kill and a closed terminal end the real program from every state
// a player can leave it in: each window and question of the menu, a
// double-up series with a stake, the Take's last second before the Jack
// Pot opens, the Jack Pot window while it counts and while it waits for a
// pick. The program runs on a private X server and is
// pressed into the state with the real pointer and keyboard; the signal
// must end it by itself within 5 s with exit code 0, and the stored values
// must be what the state implies: a stake at risk paid into the credit
// (and so into "credit taken off"), the jackpot kept, the options
// dialog's unsaved change not applied, the run log's block written.
//
// The cards come from CARDGAMES_SEED: the seed of each state is found here
// with the game's own dealing, and the same table built in this process,
// fed the same seed, follows the real one press by press: it says where
// each control shows and what the real window must show before the next
// press.
#include "dealora/round/dealing.h"
#include "tests/core/realgame/realgame.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/settingsstore.h"
#include "core/platform/sound.h"
#include "core/rules/evaluator.h"

#include <QGraphicsView>
#include <QRadioButton>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace dealora::signalstates_test {
namespace {

using core::testing::RealGame;
using core::testing::StoredValue;

// What every run starts from: a window on the desktop, a jackpot, Red-Black
// as the additional game, the fourth run, credit statistics of earlier runs.
const std::vector<StoredValue> StartValues = {
    {"vol", "screen", 0}, {"vol", "format", 12345}, {"vol", "1", 1},       {"vol", "num", 4},
    {"vol", "exit", 0},   {"stat", "stcst", 1000},  {"stat", "stcto", 400}, {"stat", "strba", 7},
};

// The class of the first hand a seed deals in Joker Poker.
core::HandClass firstDealClass(unsigned seed)
{
    core::SeededRandom random(seed);
    Dealer dealer(random);
    int roll = 0;
    const Hand hand = dealer.firstDeal(DealRules{}, roll, [](const Hand&) { return core::HandClass::Nothing; });
    std::array<core::CardValue, 5> values{};
    for (int i = 0; i < 5; ++i)
        values[static_cast<std::size_t>(i)] =
            core::cardValueOfName(core::cardName(hand[static_cast<std::size_t>(i)], core::RankOrder::AceFirst));
    core::EvalState state;
    core::evaluateHand(values, core::WildMode::Joker, false, core::EvalForm::Plain, state);
    return state.Combination;
}

unsigned firstSeedDealing(const std::vector<core::HandClass>& classes)
{
    for (unsigned seed = 1; seed < 5'000'000; ++seed)
        if (std::find(classes.begin(), classes.end(), firstDealClass(seed)) != classes.end())
            return seed;
    return 0;
}

const char* signalName(int s) { return s == SIGINT ? "SIGINT" : s == SIGTERM ? "SIGTERM" : "SIGHUP"; }

// The real program and the same table in this process, fed the same seed.
class Player {
    unsigned seed_;
    core::SeededRandom random_;

public:
    explicit Player(unsigned seed) : seed_(seed), random_(seed)
    {
        real.store(StartValues);
        core::testing::writeStore(core::SettingsStore::location(), StartValues);
        table = std::make_unique<testing::QuietJackPotTable>(random_, std::make_shared<core::RecordingSoundBackend>(),
                                                             ScreenMetrics{1280, 800, 32});
        table->screenControl().applyMode();
        core::ViewPresser(table->view());   // shows it
    }

    RealGame real{QStringLiteral(DEALORA_BINARY), QStringLiteral("Dealora")};
    std::unique_ptr<testing::QuietJackPotTable> table;

    ::testing::AssertionResult start()
    {
        auto started = real.start({QStringLiteral("CARDGAMES_SEED=%1").arg(seed_)});
        if (!started)
            return started;
        // The start screen goes with the first click, as a player's does.
        real.click(real.onScreen(QPointF(400, 300)));
        testing::dismissSplash(*table);
        return looksLike({QStringLiteral("Deal"), QStringLiteral("RxLabel7")});
    }

    // A press of a table control, in both tables.
    void press(const QString& name)
    {
        core::ViewPresser hand(table->view());
        const core::Press aim = hand.aim(name);
        ASSERT_TRUE(aim.reached()) << aim.describe().toStdString();
        real.click(real.onScreen(table->view()->mapToScene(aim.at)));
        testing::press(*table, name);
    }

    // Waits until these controls of the real table look as in this one.
    ::testing::AssertionResult looksLike(const QStringList& names)
    {
        for (const QString& name : names) {
            const QRect playArea = table->control<QGraphicsObject>(name)->sceneBoundingRect().toAlignedRect() & QRect(0, 0, 800, 600);
            const QRect onView = table->view()->mapFromScene(QRectF(playArea)).boundingRect();
            QImage expected = table->view()->viewport()->grab(onView).toImage();
            if (expected.size() != playArea.size())
                expected = expected.scaled(playArea.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // An animation (the pay hint's arrows) may run over part of a control.
            if (real.waitUntilShows(playArea, expected, 8000, 0.85) < 0) {
                if (qEnvironmentVariableIsSet("SIGNAL_STATES_DUMP")) {
                    expected.save(QStringLiteral("/tmp/expected.png"));
                    real.shows(playArea).save(QStringLiteral("/tmp/real.png"));
                }
                return ::testing::AssertionFailure() << "the real table never showed " << name.toStdString();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // A press of a widget of one of this table's windows in the real window
    // of that caption; confirmed when the real widget's look changes.
    ::testing::AssertionResult pressWidget(QWidget* widget, const QString& windowTitle)
    {
        const std::optional<QRect> area = real.onScreenRect(widget, windowTitle);
        if (!area)
            return ::testing::AssertionFailure() << "no window " << windowTitle.toStdString();
        if (!real.clickAndSeeChange(area->center(), *area))
            return ::testing::AssertionFailure() << "the click on " << widget->objectName().toStdString()
                                                 << " changed nothing";
        core::ViewPresser::pressWidget(widget);
        return ::testing::AssertionSuccess();
    }

};

struct Expected {
    int credit;     // paid out at the end: "credit taken off" grows by it
    int jackpot;
};

struct State {
    const char* name;
    int signal;
    // The seed: a first deal of one of these classes (none: any).
    std::vector<core::HandClass> dealt;
    // Presses the player into the state; what the stored values must show.
    std::function<Expected(Player&)> reach;
    // Why the state is not run yet (nullptr: it runs).
    const char* notYet = nullptr;
};

class SignalStates : public ::testing::TestWithParam<State> {};

const std::vector<core::HandClass> TwoPairsOrBetter = [] {
    using enum core::HandClass;
    return std::vector{TwoPairs, ThreeOfAKind, FullHouse, Straight, Flush, FourOfAKind, StraightFlush, RoyalFlush, FiveOfAKind};
}();
const std::vector<core::HandClass> JackPotHands{core::HandClass::FiveOfAKind, core::HandClass::RoyalFlush};

// The menu's windows: the credit of one purchase is what is paid out.
Expected creditOnly(Player& p)
{
    p.press(QStringLiteral("btnpay"));
    EXPECT_TRUE(p.looksLike({QStringLiteral("RxLabel7")}));
    return {100, 12345};
}

// A deal and a draw of the proposed hold; the real table shows the draw.
void dealAndDraw(Player& p)
{
    p.press(QStringLiteral("btnpay"));
    EXPECT_TRUE(p.looksLike({QStringLiteral("RxLabel7"), QStringLiteral("Deal")}));
    p.press(QStringLiteral("Deal"));
    EXPECT_TRUE(p.looksLike({QStringLiteral("Im1"), QStringLiteral("Im5"), QStringLiteral("Deal")}));
    p.press(QStringLiteral("Deal"));
}

// A five of a kind or a royal flush drawn, and its stake taken from the
// series: the Take's last second runs, then the Jack Pot opens.
void takeTheJackPotHand(Player& p)
{
    dealAndDraw(p);
    EXPECT_TRUE(p.table->table().Panel3->isVisible()) << "the seed's hand did not win";
    // Take takes presses once the win's announcement has ended.
    EXPECT_TRUE(p.looksLike({QStringLiteral("Panel3"), QStringLiteral("RxLabel23"), QStringLiteral("BtnCash")}));
    p.press(QStringLiteral("BtnCash"));
    EXPECT_EQ(p.table->jackPots, 1) << "the seed's hand opens no Jack Pot";
}

// Into the Jack Pot window, counting up: nothing found yet, so the
// jackpot stays on the meter.
Expected intoTheJackPot(Player& p)
{
    takeTheJackPotHand(p);
    EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Jack Pot")));
    return {p.table->state().Credit, 12345};
}

const State States[] = {
    {"RestingTable", SIGTERM, {}, creditOnly},
    {"OptionsDialogWithAChange", SIGINT, {},
     [](Player& p) {
         const Expected e = creditOnly(p);
         p.press(QStringLiteral("btnoptions"));
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Options")));
         // Big-Small chosen, not confirmed: Red-Black stays stored.
         EXPECT_TRUE(p.pressWidget(p.table->optionsWindow().findChild<QRadioButton*>(QStringLiteral("RB2")),
                                   QStringLiteral("Options")));
         return e;
     }},
    {"TotalsWindow", SIGHUP, {},
     [](Player& p) {
         const Expected e = creditOnly(p);
         const int before = p.real.windowCount();
         p.press(QStringLiteral("btntotal"));
         EXPECT_TRUE(p.real.waitForWindowCount(before + 1));
         return e;
     }},
    {"AboutBox", SIGTERM, {},
     [](Player& p) {
         const Expected e = creditOnly(p);
         const int before = p.real.windowCount();
         p.press(QStringLiteral("btnabout"));
         EXPECT_TRUE(p.real.waitForWindowCount(before + 1));
         return e;
     }},
    {"RunLogWindow", SIGINT, {},
     [](Player& p) {
         const Expected e = creditOnly(p);
         p.press(QStringLiteral("btnoptions"));
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Options")));
         const std::optional<QPoint> at = p.real.onScreen(
             p.table->optionsWindow().findChild<QPushButton*>(QStringLiteral("Button1")), QStringLiteral("Options"));
         EXPECT_TRUE(at.has_value());
         if (at)
             p.real.click(*at);
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Log file")));
         return e;
     }},
    {"ExitQuestion", SIGHUP, {},
     [](Player& p) {
         const Expected e = creditOnly(p);
         p.press(QStringLiteral("btnexit"));
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Confirm")));
         return e;
     }},
    // Two pairs or better dealt: the proposed hold keeps the win.
    {"DoubleUpSeriesWithAStake", SIGTERM, TwoPairsOrBetter,
     [](Player& p) {
         dealAndDraw(p);
         const RoundState& s = p.table->state();
         EXPECT_TRUE(p.table->table().Panel3->isVisible()) << "the seed's hand did not win";
         EXPECT_GT(s.WinAmount, 0);
         EXPECT_TRUE(p.looksLike({QStringLiteral("Panel3"), QStringLiteral("RxLabel23"), QStringLiteral("RxLabel7")}));
         return Expected{s.Credit + s.WinAmount, 12345};
     }},
    // Five of a kind or a royal flush dealt. The signal comes during the
    // Take's last second, before the Jack Pot opens: it must not open.
    {"TakeThatBringsTheJackPot", SIGTERM, JackPotHands,
     [](Player& p) {
         takeTheJackPotHand(p);
         EXPECT_FALSE(p.real.window(QStringLiteral("Jack Pot"))) << "too late: the Jack Pot is open";
         return Expected{p.table->state().Credit, 12345};
     }},
    {"JackPotCountingUp", SIGINT, JackPotHands, intoTheJackPot},
    {"JackPotWaitingForAPick", SIGHUP, JackPotHands,
     [](Player& p) {
         const Expected e = intoTheJackPot(p);
         // Any key ends the count-up; the cards lie face down and the
         // window holds still (the count and the running joker stopped).
         p.real.key(QStringLiteral("space"), QStringLiteral("Jack Pot"));
         const std::optional<QRect> box = p.real.window(QStringLiteral("Jack Pot"));
         EXPECT_TRUE(box && p.real.waitUntilStill(*box, 1000)) << "the count never ended";
         return e;
     }},
};

TEST_P(SignalStates, TheSignalEndsTheProgramAndSavesWhatTheStateHolds)
{
    const State& state = GetParam();
    if (state.notYet)
        GTEST_SKIP() << state.notYet;
    if (!core::testing::PrivateDisplay::shared().ready())
        GTEST_SKIP() << core::testing::PrivateDisplay::shared().whyNot().toStdString();
    const unsigned seed = state.dealt.empty() ? 1 : firstSeedDealing(state.dealt);
    ASSERT_NE(seed, 0u) << "no seed deals the hand asked for";
    Player p(seed);
    ASSERT_TRUE(p.start());
    const Expected expected = state.reach(p);
    if (HasFatalFailure())
        return;

    const core::testing::Ending end = p.real.signal(state.signal);
    std::printf("[ state ] dealora %-28s %-7s exit %3lld ms, code %d\n", state.name, signalName(state.signal),
                static_cast<long long>(end.ms), end.exitCode);
    ASSERT_TRUE(end.ended) << "still running 5 s after " << signalName(state.signal);
    EXPECT_TRUE(end.normalExit);
    EXPECT_EQ(end.exitCode, 0);

    EXPECT_EQ(p.real.stored("stat", "stcst"), 1000 + 100);
    EXPECT_EQ(p.real.stored("stat", "stcto"), 400 + expected.credit);
    EXPECT_EQ(p.real.stored("vol", "format"), expected.jackpot);
    EXPECT_EQ(p.real.stored("vol", "1"), 1) << "an option not confirmed was applied";
    EXPECT_EQ(p.real.stored("vol", "num"), 5);
    const QByteArray log = p.real.runLog();
    EXPECT_TRUE(log.contains("game's number  5\r\n")) << log.constData();
    EXPECT_EQ(log.count("dealora OFF - "), 1) << log.constData();
}

INSTANTIATE_TEST_SUITE_P(Dealora, SignalStates, ::testing::ValuesIn(States),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dealora::signalstates_test
