#pragma once
// The round of video poker: its phase, its decisions and the one gate every
// input of the table passes.
//
// The controller owns the round's state and the options it plays by. It
// decides when the bet is charged, which hold it proposes, what a hand
// wins, when the bonus meter pays, which additional game a win enters and
// when the Jack Pot opens (the arithmetic sits in roundrules.h and
// betting.h), and it plays each step out on the table through RoundView,
// with the pauses between the pictures and sounds.
//
// Pauses keep the window live, so clicks arrive in the middle of a step.
// Every handler of the table asks the gate first (gate.h); the round runs its
// steps on core::RoundEngine, which keeps the phase, a deferred exit and the
// closed state.

#include "betting.h"
#include "gate.h"
#include "dealing.h"
#include "roundrules.h"
#include "roundstate.h"
#include "roundview.h"
#include "roundwatcher.h"

#include "dealora/doubleup/doubleupcontroller.h"
#include "dealora/doubleup/doubleupview.h"
#include "dealora/doubleup/roundport.h"
#include "dealora/jackpot/jackpotport.h"
#include "dealora/options/options.h"
#include "dealora/persist/storedstate.h"

#include "core/platform/sound.h"
#include "core/round/roundengine.h"
#include "core/rules/cards.h"
#include "core/rules/random.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dealora {

class RoundController : public QObject, private RoundPort, private JackPotPort {
    Q_OBJECT
public:
    using Phase = dealora::Phase;
    using Input = dealora::Input;
    using Verdict = core::Verdict;
    using ExitKind = dealora::ExitKind;

    static Verdict gate(Phase phase, Input input) { return dealora::gate(phase, input); }
    static bool atRest(Phase phase) { return dealora::atRest(phase); }
    static bool waitsForPlayer(Phase phase) { return dealora::waitsForPlayer(phase); }
    static const char* phaseName(Phase phase) { return dealora::phaseName(phase); }

    RoundController(core::Random& random, core::SoundPlayer& sound, RoundView& view, DoubleUpView& games);

    Phase phase() const override { return engine_.phase(); }
    const RoundState& state() const { return s_; }
    const Options& options() const override { return opt_; }
    const core::CardPictureTable& pictureNames() const override { return names_; }
    core::Variant variant() const override { return static_cast<core::Variant>(opt_.GameVariant); }
    DoubleUpController& doubleUp() { return doubleUp_; }
    // Presses waiting for the end of the running step.
    bool exitPending() const { return engine_.exitPending(); }
    bool closed() const { return engine_.closed(); }
    // How the table was left, once it is closed.
    std::optional<ExitKind> exitKind() const { return exitKind_; }

    // An onlooker told of every hand, hold and option change (the trainer);
    // nothing it does changes the round. Null for none.
    void setWatcher(RoundWatcher* watcher) { watcher_ = watcher; }

    // Asked before the exit and close buttons leave; Yes when it returns true.
    void setExitConfirmation(std::function<bool()> confirm) { confirmExit_ = std::move(confirm); }
    // A window of the menu: shown as a step of its own when its input (Menu,
    // or Options for the options dialog) acts now.
    bool runWindow(const std::function<void()>& show, Input input = Input::Menu);
    // What the last run kept: statistics counters, bonus meters, jackpot.
    void restore(const StartValues& stored);
    // Copies the money into the snapshot while the statistics count.
    void keepValidMoney() { s_.keepValidMoney(opt_.StatisticsEnabled()); }
    // The credit, the jackpot and the money counters back to the snapshot.
    void rollBackToValid();
    // Card faces from the loaded card pack ("0" names) or our own ("2").
    void setPackFromLibrary(bool on);

    // True when this input may act now; a deferred press of pay is kept for
    // the end of the step and answered false.
    bool admit(Input input) override;

    // The table's inputs; each passes the gate itself.
    void deal();
    void stepBet(bool down);
    void buyCredit();
    void toggleHold(int position);   // 1..5
    void showcase();
    void requestExit(ExitKind kind);

    // What the Jack Pot game reaches of the round.
    JackPotPort& jackPotPort() { return *this; }

    // Steps the additional games and the form use.
    void finishRound();
    void payWin();   // WinAmount into the credit
    void recomputePaytable();
    void updatePayHint() override;

    // Values the options and the stored state feed in.
    void setVariant(int variant);
    void setLuckDeal(int luck);
    void setDoubleUpChoice(DoubleUpChoice choice);
    // Every option at once (the luck values clamped to -100..100).
    void setOptions(const Options& options);
    void setCredit(int credit);
    void setBonusSlots(const std::array<int, 4>& meters);
    void setJackpot(int jackpot);

signals:
    // A win enters its additional game now (in Red-Black also after every
    // right guess, back to the prompt).
    void doubleUpEntering();

private:
    class Step;

    // RoundPort: what the additional games reach of the round.
    RoundState& roundState() override { return s_; }
    void beginStep() override;
    void endStep() override;
    void creditIn(int amount) override;
    void setWin(int amount) override { setWinAmount(amount); }
    void announceAgain() override { winAnnouncement(); }
    void finish() override { finishRound(); }

    // JackPotPort: what the Jack Pot game reaches of the round.
    void setJackPotPhase(Phase phase) override;
    void jackPotClosed(int meter, int won) override;
    void showJackpotMeter(int meter) override { view_.showJackpot(meter); }
    int backIndex() const override { return s_.BackIndex; }

    using Engine = core::RoundEngine<Phase, Input, ExitKind>;
    Engine::Hooks engineHooks();
    void settled();
    void showGate(Phase phase);
    void exitNow(ExitKind kind);
    void purchase();
    Phase restPhase() const;

    void charge();
    void firstDealShown();
    void drawShown(const HeldCards& held);
    void finalEvaluation();
    void resultStep();
    void bonusStep();
    // A bonus payout keeps the top prize and the game of the last ordinary win.
    void winAnnouncement(bool bonus = false);
    void showHandDeuces();

    void setHold(int position, bool held);
    bool holdingHand() const { return s_.holding(); }
    void leaveHand();
    void clearHolds() override;
    void setWinAmount(int amount);
    void setTopPrize(int amount) override;
    void showBonusMeter();
    void updateDealCaption();
    core::HandClass luckCombination(const Hand& hand);
    std::array<core::CardValue, 5> cardValues(const Hand& hand) const;

    core::Random& random_;
    core::SoundPlayer& sound_;
    RoundView& view_;
    DoubleUpView& games_;
    Dealer dealer_;
    core::CardPictureTable names_;
    RoundState s_;
    Options opt_;
    DoubleUpController doubleUp_;

    Engine engine_;
    std::vector<std::unique_ptr<Step>> gameSteps_;   // presses of the additional games
    std::optional<ExitKind> exitKind_;
    std::function<bool()> confirmExit_;
    RoundWatcher* watcher_ = nullptr;
    int pendingPays_ = 0;
    // What the onlookers hear of a drawn hand's end: told once, after the
    // additional game and the Jack Pot the hand opened.
    void reportRoundOver();
    bool roundReported_ = true;
    bool gameEntered_ = false;
    int paidBeforeGame_ = 0;
    bool jackPotDue_ = false;
    static constexpr int MaxPendingPays = 100;
};

// One step of the round: the phase it runs in, and, when the outermost step
// ends, the table at rest again with the inputs that waited for it.
class RoundController::Step : public Engine::Step {
public:
    Step(RoundController& c, Phase phase) : Engine::Step(c.engine_, phase) {}
};

}  // namespace dealora
