// Ctrl+C, kill and a closed terminal end the real program from every state
// a player can leave it in: the options, the totals, the bill of the end,
// a win waiting on the double-up panel, Take's count, the find-the-joker
// bonus waiting for a pick. The program runs on a private X server and is
// pressed into the state with the real pointer; the signal must end it by
// itself within 5 s with exit code 0, and the kept values must be what the
// state implies: the same table built in this process, fed the same
// CARDGAMES_SEED and the same presses, ended by the same signal, keeps the
// values the real one must have kept.
#include "gridora_testing.h"
#include "options/optionsdialog.h"
#include "round/dealing.h"
#include "round/scoring.h"
#include "tests/core/realgame/realgame.h"

#include "core/platform/settingsstore.h"
#include "core/platform/termination.h"
#include "core/rules/paytables.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QGraphicsView>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace gridora::signalstates_test {
namespace {

using core::testing::RealGame;
using core::testing::StoredValue;

const std::vector<StoredValue> StartValues = {
    {"vol", "screen", 0}, {"linep", "jbon", 23456}, {"linep", "num", 7}, {"linep", "hint", 1},
    {"linep", "bonj", 40}, {"linep", "bonjl", 3},   {"linep", "speed", 10},
};
const char* const KeptIdents[] = {"jbon", "num", "hint", "speed", "bonj", "bonjl", "bonk", "bonkl"};

// A table that lets the deal run without a window.
struct NoTable final : DealView {
    void showBack(int) override {}
    void showFace(int) override {}
    void clearPicture(int) override {}
    void hideLineMarkers() override {}
    void cardCue() override {}
    void pause(int) override {}
};

// The best line class of the first grid a seed deals (in order, as the
// game deals by default): five of a kind, or whether any line pays.
bool firstGridHas(unsigned seed, bool fiveOfAKind)
{
    core::SeededRandom random(seed);
    Grid grid;
    NoTable table;
    Dealer dealer(grid, random, table);
    dealer.DealInOrder(1, 0);
    for (int line = 1; line <= 12; ++line) {
        core::EvalState eval;
        core::evaluateHand(grid.lineValues(line), core::WildMode::Joker, true, core::EvalForm::Gridora, eval);
        if (fiveOfAKind ? eval.Combination == core::HandClass::FiveOfAKind : core::lineMultiplier(eval.Combination) > 0)
            return true;
    }
    return false;
}

unsigned firstSeed(bool fiveOfAKind)
{
    for (unsigned seed = 1; seed < 5'000'000; ++seed)
        if (firstGridHas(seed, fiveOfAKind))
            return seed;
    return 0;
}

const char* signalName(int s) { return s == SIGINT ? "SIGINT" : s == SIGTERM ? "SIGTERM" : "SIGHUP"; }

class Player {
    testing::FreshStore store_;
    unsigned seed_;
    core::SeededRandom random_;

public:
    explicit Player(unsigned seed) : seed_(seed), random_(seed)
    {
        real.store(StartValues);
        core::testing::writeStore(store_.path(), StartValues);
        table = std::make_unique<TGridora>(random_, std::make_shared<core::RecordingSoundBackend>(),
                                           ScreenMetrics{1280, 800, 32});
        table->setAsker(&asker);
        table->screenController().applyMode();
        core::ViewPresser(table->view());
    }

    RealGame real{QStringLiteral(GRIDORA_BINARY), QStringLiteral("Gridora")};
    core::testing::ScriptedAsker asker;
    std::unique_ptr<TGridora> table;

    ::testing::AssertionResult start()
    {
        auto started = real.start({QStringLiteral("CARDGAMES_SEED=%1").arg(seed_)});
        if (!started)
            return started;
        press(QStringLiteral("Panel3"));   // the start screen goes with the first click
        return looksLike({QStringLiteral("BtnKred")});
    }

    void press(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        core::ViewPresser hand(table->view());
        const core::Press aim = hand.aim(name, button);
        ASSERT_TRUE(aim.reached()) << aim.describe().toStdString();
        const QPoint at = real.onScreen(table->view()->mapToScene(aim.at));
        if (button == Qt::LeftButton)
            real.click(at);
        else
            real.rightClick(at);
        core::testing::pressAsPlayer(hand, name, button);
    }

    ::testing::AssertionResult looksLike(const QStringList& names, int timeoutMs = 8000)
    {
        for (const QString& name : names) {
            const QRect playArea = core::findItem<QGraphicsObject>(table->scene(), name)->sceneBoundingRect().toAlignedRect() & QRect(0, 0, 800, 600);
            const QRect onView = table->view()->mapFromScene(QRectF(playArea)).boundingRect();
            QImage expected = table->view()->viewport()->grab(onView).toImage();
            if (expected.size() != playArea.size())
                expected = expected.scaled(playArea.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // An animation (the pay hint's arrows) may run over part of a control.
            if (real.waitUntilShows(playArea, expected, timeoutMs, 0.85) < 0) {
                if (qEnvironmentVariableIsSet("SIGNAL_STATES_DUMP")) {
                    expected.save(QStringLiteral("/tmp/expected.png"));
                    real.shows(playArea).save(QStringLiteral("/tmp/real.png"));
                }
                return ::testing::AssertionFailure() << "the real table never showed " << name.toStdString();
            }
        }
        return ::testing::AssertionSuccess();
    }

    bool gridHoldsStill()
    {
        const QRectF grid = core::findItem<QGraphicsObject>(table->scene(), QStringLiteral("i1"))->sceneBoundingRect() |
                            core::findItem<QGraphicsObject>(table->scene(), QStringLiteral("i25"))->sceneBoundingRect();
        return real.waitUntilStill(QRect(real.onScreen(grid.topLeft()), real.onScreen(grid.bottomRight())), 600);
    }

    // What this table keeps when the same signal ends it now.
    std::map<std::string, int> keptBySignal()
    {
        core::setTerminationRequested(true);
        table->requestExit(ExitCause::Signal);
        std::map<std::string, int> kept;
        core::SettingsStore store;
        for (const char* ident : KeptIdents)
            kept[ident] = store.readInteger(QStringLiteral("linep"), QString::fromLatin1(ident), -1);
        return kept;
    }

};

struct State {
    const char* name;
    int signal;
    enum Seed { Any, AWin, FiveOfAKind } seed;
    std::function<void(Player&)> reach;
    // Values the state itself decides, beside what the table here keeps.
    std::map<std::string, int> implied;
};

class SignalStates : public ::testing::TestWithParam<State> {};

// Credit, a bet on every line, the deal and the draw of the marked cards.
void playARound(Player& p, bool highBets)
{
    p.press(QStringLiteral("BtnKred"));
    if (highBets) {
        p.press(QStringLiteral("BtnKred"), Qt::RightButton);   // 1000 more
        p.press(QStringLiteral("BtnBet"), Qt::RightButton);    // +10 on every line
    }
    p.press(QStringLiteral("BtnBet"));
    QThread::msleep(300);
    p.press(QStringLiteral("deck"));
    EXPECT_TRUE(p.looksLike({QStringLiteral("i1"), QStringLiteral("i25"), QStringLiteral("deck")}));
    // The deck takes the draw once the first scoring has marked the cells
    // to keep: the grid holds still then.
    EXPECT_TRUE(p.gridHoldsStill());
    p.press(QStringLiteral("deck"));
}

void aWinOffered(Player& p, bool highBets)
{
    playARound(p, highBets);
    EXPECT_EQ(p.table->state().stage(), RoundStage::OfferingDoubleUp) << "the seed's grid did not win";
    EXPECT_TRUE(p.looksLike({QStringLiteral("Panel2"), QStringLiteral("ButTake")}));
}

const State States[] = {
    {"RestingTable", SIGTERM, State::Any, [](Player& p) { p.press(QStringLiteral("BtnKred")); }, {}},
    {"OptionsDialogWithAChange", SIGINT, State::Any,
     [](Player& p) {
         // The dialog's boxes are the options themselves: the hint box
         // ticked is kept as "show the rules at start". This table's
         // dialog gets the same tick while it shows. A check box takes a
         // click on its box, not in the empty row beside its text.
         const auto hintBox = [](QDialog& d) { return d.findChild<QCheckBox*>(QStringLiteral("glCheckBox2")); };
         const auto onTheBox = [](QCheckBox* box) {
             QStyleOptionButton option;
             option.initFrom(box);
             return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
         };
         p.asker.whileShown = [&](QDialog& d) { core::ViewPresser::pressWidget(hintBox(d), onTheBox(hintBox(d))); };
         p.press(QStringLiteral("BtnOptio"));
         p.asker.whileShown = nullptr;
         ASSERT_TRUE(p.real.waitForWindow(QStringLiteral("Options")));
         QCheckBox* box = hintBox(p.table->optionsDialog());
         const std::optional<QRect> area = p.real.onScreenRect(box, QStringLiteral("Options"));
         ASSERT_TRUE(area.has_value());
         EXPECT_TRUE(p.real.clickAndSeeChange(area->topLeft() + onTheBox(box), *area))
             << "the click on the hint box changed nothing";
     },
     {{"hint", 0}}},
    {"TotalsWindow", SIGHUP, State::Any,
     [](Player& p) {
         p.press(QStringLiteral("BtnTotal"));
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Total")));
     },
     {}},
    {"BillOfTheEnd", SIGTERM, State::Any,
     [](Player& p) {
         p.press(QStringLiteral("BtnKred"));
         p.press(QStringLiteral("BtnExit"));
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Confirm")));
         p.real.key(QStringLiteral("alt+y"), QStringLiteral("Confirm"));   // Yes
         EXPECT_TRUE(p.real.waitForWindow(QStringLiteral("Total")));
     },
     {}},
    {"AWinWaitingForDoubleUp", SIGINT, State::AWin, [](Player& p) { aWinOffered(p, false); }, {}},
    {"TakesCountRunning", SIGHUP, State::AWin,
     [](Player& p) {
         aWinOffered(p, true);
         EXPECT_GT(p.table->state().WinAmount, 40) << "too short a count to catch";
         p.press(QStringLiteral("ButTake"));
         QThread::msleep(300);
     },
     {}},
    {"FindTheJokerWaitingForAPick", SIGTERM, State::FiveOfAKind,
     [](Player& p) {
         playARound(p, false);
         if (p.table->state().stage() == RoundStage::OfferingDoubleUp) {
             EXPECT_TRUE(p.looksLike({QStringLiteral("ButTake")}));
             p.press(QStringLiteral("ButTake"));
         }
         // Take counts the win over unit by unit, the shuffle runs for 7 s,
         // then three cards lie face down (this table passes both at once).
         QElapsedTimer shuffle;
         shuffle.start();
         while (!p.table->state().jokerPickAwaited() && shuffle.elapsed() < 5000)
             QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
         EXPECT_TRUE(p.table->state().jokerPickAwaited()) << "the seed's grid started no bonus";
         EXPECT_TRUE(p.looksLike({QStringLiteral("i12"), QStringLiteral("i13"), QStringLiteral("i14")}, 40000));
     },
     {{"jbon", 23456}}},
};

TEST_P(SignalStates, TheSignalEndsTheProgramAndKeepsWhatTheStateHolds)
{
    const State& state = GetParam();
    if (!core::testing::PrivateDisplay::shared().ready())
        GTEST_SKIP() << core::testing::PrivateDisplay::shared().whyNot().toStdString();
    const unsigned seed = state.seed == State::Any ? 1 : firstSeed(state.seed == State::FiveOfAKind);
    ASSERT_NE(seed, 0u);
    Player p(seed);
    ASSERT_TRUE(p.start());
    state.reach(p);
    if (HasFatalFailure())
        return;

    const core::testing::Ending end = p.real.signal(state.signal);
    std::printf("[ state ] gridora %-28s %-7s exit %3lld ms, code %d\n", state.name, signalName(state.signal),
                static_cast<long long>(end.ms), end.exitCode);
    ASSERT_TRUE(end.ended) << "still running 5 s after " << signalName(state.signal);
    EXPECT_TRUE(end.normalExit);
    EXPECT_EQ(end.exitCode, 0);

    std::map<std::string, int> kept = p.keptBySignal();
    EXPECT_EQ(kept["num"], 8);
    for (const auto& [ident, value] : state.implied)
        EXPECT_EQ(kept[ident], value) << ident;
    for (const char* ident : KeptIdents)
        EXPECT_EQ(p.real.stored(QStringLiteral("linep"), QString::fromLatin1(ident)), kept[ident]) << ident;
}

INSTANTIATE_TEST_SUITE_P(Gridora, SignalStates, ::testing::ValuesIn(States),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridora::signalstates_test
