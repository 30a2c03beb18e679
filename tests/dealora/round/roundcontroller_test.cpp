// The round's input gate: presses that arrive in the middle of a step, the
// exits above all, and money at its limit, through the real table.
#include "dealora/round/roundcontroller.h"
#include "dealora/tdealora.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/pause.h"
#include "core/platform/sound.h"
#include "core/rules/money.h"
#include "core/rules/random.h"

#include <gtest/gtest.h>

#include <functional>

namespace dealora::roundcontroller_test {
namespace {

using testing::card;
using Phase = RoundController::Phase;
using Input = RoundController::Input;
using Verdict = RoundController::Verdict;
using ExitKind = RoundController::ExitKind;

TEST(InputGate, ActsAtRestWaitsOrRefusesInTheMiddleOfAStep)
{
    const Phase busy[] = {Phase::Dealing, Phase::Drawing,  Phase::Announcing,
                          Phase::InAdditionalGame, Phase::Finishing, Phase::Showcase,
                          Phase::Asking, Phase::WindowOpen};
    const Input all[] = {Input::Deal, Input::Bet,  Input::Pay,    Input::Card,
                         Input::Showcase, Input::Menu, Input::Window, Input::Exit};
    for (Input input : all) {
        SCOPED_TRACE(static_cast<int>(input));
        EXPECT_EQ(RoundController::gate(Phase::Idle, input), Verdict::Act);
        EXPECT_EQ(RoundController::gate(Phase::Holding, input), Verdict::Act);
        const Verdict midStep = input == Input::Window                         ? Verdict::Act
                                : input == Input::Pay || input == Input::Exit ? Verdict::Defer
                                                                                : Verdict::Refuse;
        for (Phase phase : busy)
            EXPECT_EQ(RoundController::gate(phase, input), midStep) << RoundController::phaseName(phase);
        EXPECT_EQ(RoundController::gate(Phase::Closed, input), input == Input::Window ? Verdict::Act : Verdict::Refuse);
    }
}

// The options change what a round is played by: they open only between
// rounds, never over a hold, a series or a step.
TEST(InputGate, OptionsOpenOnlyBetweenRounds)
{
    for (int p = 0; p <= static_cast<int>(Phase::WindowOpen); ++p) {
        const Phase phase = static_cast<Phase>(p);
        EXPECT_EQ(RoundController::gate(phase, Input::Options), phase == Phase::Idle ? Verdict::Act : Verdict::Refuse)
            << RoundController::phaseName(phase);
    }
}

// Calls `press` at the n-th pause (delay, sleep or a turn of the event loop)
// of whatever runs while it is armed.
class PressAtPause {
public:
    PressAtPause(int n, std::function<void(Phase)> press) : n_(n), press_(std::move(press))
    {
        core::Pause::setHook([this](core::PauseKind, int) { onPause(); });
    }
    ~PressAtPause() { core::Pause::setHook(nullptr); }
    int pauses() const { return seen_; }
    std::function<Phase()> phase;

private:
    void onPause()
    {
        if (seen_++ == n_ && press_)
            press_(phase ? phase() : Phase::Idle);
    }
    int n_;
    std::function<void(Phase)> press_;
    int seen_ = 0;
};

// One step of the round with what it leaves in the credit.
struct StepCase {
    const char* what;
    std::function<void(TDealora&, core::ScriptedRandom&)> setUp;   // before the step
    std::function<void(TDealora&, core::ScriptedRandom&)> step;
    int credit;       // after the step
    long long paid;   // paid in by the step
};

void clickControl(TDealora& form, const QString& name, Qt::MouseButton button = Qt::LeftButton)
{
    auto* item = form.control<core::ClickableItem>(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    item->click(button);
}

void deal(TDealora& form, core::ScriptedRandom& random, std::array<const char*, 5> cards)
{
    random.push(100);
    for (const char* c : cards)
        random.push(card(c));
    clickControl(form, "Deal");
}

std::vector<StepCase> stepCases()
{
    return {
        {"a first deal", [](TDealora& f, core::ScriptedRandom&) { clickControl(f, "btnpay"); },
         [](TDealora& f, core::ScriptedRandom& r) { deal(f, r, {"9H", "AH", "3V", "AV", "6K"}); }, 99, 0},
        {"a draw of a full house held whole",
         [](TDealora& f, core::ScriptedRandom& r) {
             clickControl(f, "btnpay");
             deal(f, r, {"KH", "KB", "4V", "KV", "4K"});
         },
         [](TDealora& f, core::ScriptedRandom&) { clickControl(f, "Deal"); }, 99 + 12, 12},
        {"a draw that turns cards and wins",
         [](TDealora& f, core::ScriptedRandom& r) {
             clickControl(f, "btnpay");
             deal(f, r, {"9H", "9B", "9V", "2K", "5H"});
         },
         [](TDealora& f, core::ScriptedRandom& r) {
             r.pushAll({card("3K"), card("7B")});
             clickControl(f, "Deal");
         },
         98 + 5, 5},
        {"a bonus payout",
         [](TDealora& f, core::ScriptedRandom& r) {
             f.setBonusSlots({95, 0, 0, 0});
             clickControl(f, "btnpay");
             // An ordinary win first: a bonus goes the way of the last one,
             // here straight to the credit.
             deal(f, r, {"9H", "9B", "9V", "2K", "5H"});
             for (int i = 1; i <= 5; ++i)
                 if (!f.isHeld(i))
                     testing::press(f, QStringLiteral("Im%1").arg(i));
             clickControl(f, "Deal");
             for (int i = 0; i < 5; ++i)
                 clickControl(f, "btnbet2");   // bet 10
             deal(f, r, {"PP", "QH", "2B", "7V", "9K"});
             for (int i = 1; i <= 5; ++i)
                 if (!f.isHeld(i))
                     testing::press(f, QStringLiteral("Im%1").arg(i));
         },
         [](TDealora& f, core::ScriptedRandom&) { clickControl(f, "Deal"); }, 99 + 5 - 10 + 100, 100},
        {"the showcase",
         [](TDealora& f, core::ScriptedRandom&) { f.control("RdBl")->show(); },
         [](TDealora& f, core::ScriptedRandom&) { clickControl(f, "Image6"); }, 300, 300},
    };
}

class GateDuringSteps : public ::testing::Test {
protected:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<testing::QuietJackPotTable> form;

    void freshTable(const StepCase& c)
    {
        form.reset();
        random = core::ScriptedRandom();
        form = std::make_unique<testing::QuietJackPotTable>(random, sound, ScreenMetrics{1280, 800, 32});
        form->setUpdatesEnabled(false);   // shown, so the exit can close it; never painted
        form->show();
        form->setDoubleUpChoice(DoubleUpChoice::None);   // wins go straight to the credit
        c.setUp(*form, random);
        ASSERT_TRUE(RoundController::atRest(form->round().phase()));
    }
    // Runs the step alone; returns its pauses and keeps what it left.
    int pausesOf(const StepCase& c)
    {
        freshTable(c);
        PressAtPause count(-1, nullptr);
        c.step(*form, random);
        EXPECT_EQ(form->state().Credit, c.credit) << c.what;
        alone = form->state();
        return count.pauses();
    }
    RoundState alone;
};

// An exit pressed in the middle of a step waits for its end: whatever the
// step pays is in the credit before the credit is taken away, and the table
// closes only then.
TEST_F(GateDuringSteps, AnExitInTheMiddleOfAStepWaitsForItsEnd)
{
    struct Exit {
        const char* what;
        std::function<void(TDealora&)> press;
        bool homeCue;
    };
    const Exit exits[] = {
        {"exit button", [](TDealora& f) { clickControl(f, "btnexit"); }, false},
        {"close button", [](TDealora& f) { clickControl(f, "btnClose"); }, true},
        {"Ctrl+C or kill", [](TDealora& f) { f.requestExit(ExitKind::Signal); }, false},
    };
    for (const StepCase& c : stepCases()) {
        const int pauses = pausesOf(c);
        ASSERT_GT(pauses, 0) << c.what;
        for (const Exit& e : exits) {
            for (int n = 0; n < pauses; ++n) {
                SCOPED_TRACE(::testing::Message() << c.what << ", " << e.what << " at pause " << n);
                freshTable(c);
                const int stakedBefore = form->state().Money.StakedTotal;
                const long long paidBefore = form->state().Money.PaidTotal;
                bool pressed = false;
                PressAtPause at(n, [&](Phase) {
                    pressed = true;
                    e.press(*form);
                    // Nothing of the exit has run yet.
                    EXPECT_TRUE(form->round().exitPending());
                    EXPECT_EQ(form->state().Money.TakenTotal, 0);
                    EXPECT_TRUE(form->isVisible());
                });
                sound->clear();
                c.step(*form, random);
                ASSERT_TRUE(pressed);
                EXPECT_EQ(form->round().phase(), Phase::Closed);
                EXPECT_FALSE(form->isVisible());
                EXPECT_EQ(form->state().Money.TakenTotal, c.credit);
                EXPECT_EQ(form->state().Credit, 0);
                EXPECT_EQ(form->state().Money.PaidTotal - paidBefore, c.paid);
                EXPECT_EQ(form->state().Money.StakedTotal, stakedBefore);
                EXPECT_TRUE(form->state().tableCleared());
                // The close button's own "home", then the one of the closing steps.
                EXPECT_EQ(sound->effectNames().count("home"), e.homeCue ? 2 : 1);
                EXPECT_TRUE(sound->effectNames().endsWith("home"));
                // A closed table takes no more input.
                clickControl(*form, "btnpay");
                testing::press(*form, QStringLiteral("Deal"));
                EXPECT_EQ(form->state().Credit, 0);
            }
        }
    }
}

// At rest the exits act at once.
TEST_F(GateDuringSteps, AnExitAtRestActsAtOnce)
{
    freshTable(stepCases()[1]);
    ASSERT_EQ(form->round().phase(), Phase::Holding);
    clickControl(*form, "btnexit");
    EXPECT_EQ(form->round().phase(), Phase::Closed);
    EXPECT_EQ(form->state().Money.TakenTotal, 99);
    EXPECT_TRUE(form->state().tableCleared());
}

// Every control clicked, with either button, at every pause of a step: the
// step runs as it would alone, credit bought meanwhile arrives at its end.
TEST_F(GateDuringSteps, ABurstOfClicksInEveryPauseLeavesTheStepWhole)
{
    QStringList burst = testing::clickableControls();
    burst.removeAll("btnexit");
    burst.removeAll("btnClose");
    for (const StepCase& c : stepCases()) {
        const int pauses = pausesOf(c);
        for (int n = 0; n < pauses; ++n) {
            SCOPED_TRACE(::testing::Message() << c.what << " at pause " << n);
            freshTable(c);
            const RoundState before = form->state();
            int pays = 0;
            PressAtPause at(n, [&](Phase phase) {
                EXPECT_FALSE(RoundController::atRest(phase));
                // Once each (a second click on a card would undo the first).
                for (int i = 0; i < burst.size(); ++i) {
                    if (burst[i] == "btnpay")
                        ++pays;
                    clickControl(*form, burst[i], i % 2 ? Qt::RightButton : Qt::LeftButton);
                }
            });
            at.phase = [this] { return form->round().phase(); };
            c.step(*form, random);
            const RoundState& s = form->state();
            EXPECT_TRUE(RoundController::atRest(form->round().phase()));
            EXPECT_EQ(s.Credit, c.credit + 100 * pays);
            EXPECT_EQ(s.Money.PaidTotal - before.Money.PaidTotal, c.paid);
            EXPECT_EQ(s.Money.ChargedTotal - before.Money.ChargedTotal, before.Credit + c.paid - c.credit);
            EXPECT_EQ(s.Bet, before.Bet);
            EXPECT_EQ(s.CurrentHand, alone.CurrentHand);
            EXPECT_EQ(s.Held, alone.Held);
            EXPECT_EQ(s.Stage, alone.Stage);
            EXPECT_EQ(s.Credit, testing::expectedCredit(s));
            EXPECT_EQ(form->payHintShown(), s.Credit < s.Bet);
        }
    }
}

// Every place money is added stops at the limit.
TEST(MoneyAtTheLimit, WinsBonusesAndTheJackpotStopAtTheLimit)
{
    struct Case {
        const char* what;
        int credit, jackpot, meter, bet;
        std::array<const char*, 5> hand;
        int creditAfter, jackpotAfter;
        long long paid;
    };
    const int top = core::MoneyLimit;
    const Case cases[] = {
        {"a win", top - 5, 10000, 0, 1, {"KH", "KB", "4V", "KV", "4K"}, top, 10000, 6},
        {"a bonus payout", top - 5, 10000, 95, 10, {"PP", "QH", "2B", "7V", "9K"}, top, 10020, 15},
        {"the jackpot raise", 100, top - 3, 95, 10, {"PP", "QH", "2B", "7V", "9K"}, 190, top, 100},
        {"the bonus meter", 100, 10000, top - 1, 1, {"PP", "QH", "2B", "7V", "9K"}, 199, 10020, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::ScriptedRandom random;
        testing::QuietJackPotTable form(random, std::make_shared<core::RecordingSoundBackend>(), ScreenMetrics{1280, 800, 32});
        form.setDoubleUpChoice(DoubleUpChoice::None);
        form.setCredit(c.credit);
        form.setJackpot(c.jackpot);
        form.setBonusSlots({c.meter, 0, 0, 0});
        while (form.state().Bet < c.bet)
            clickControl(form, "btnbet2");
        deal(form, random, c.hand);
        for (int i = 1; i <= 5; ++i)
            if (!form.isHeld(i))
                testing::press(form, QStringLiteral("Im%1").arg(i));
        clickControl(form, "Deal");
        testing::takeTheStake(form);   // a bonus goes the way of the last ordinary win: Red-Black
        EXPECT_EQ(form.state().Credit, c.creditAfter);
        EXPECT_EQ(form.control<core::TextItem>("RxLabel7")->value(), c.creditAfter);
        EXPECT_EQ(form.state().Jackpot, c.jackpotAfter);
        EXPECT_EQ(form.state().Money.PaidTotal + form.state().Money.DoubleUpPaid, c.paid);
        EXPECT_GE(form.state().BonusMeter(), 0);
    }
}

}  // namespace
}  // namespace dealora::roundcontroller_test
