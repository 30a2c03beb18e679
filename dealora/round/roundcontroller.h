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
// Every handler of the table asks gate() first; the answer depends only on
// the phase and the kind of input:
//
//   phase                         Deal  Bet   Pay   Card  Showcase Menu  Options Window Exit  Game  Pick  JackPot
//   Idle (at rest, no round)      act   act   act   act   act      act   act     act    act   -     -     -
//   Holding (at rest)             act   act   act   act   act      act   -       act    act   -     -     -
//   DoubleUpWaits                 -     -     -     -     -        act   -       act    act   act   -     -
//   PickWaits                     -     -     -     -     -        act   -       act    act   -     act   -
//   JackPotCounting               -     -     wait  -     -        -     -       act    wait  -     -     key, card
//   JackPotChoosing               -     -     wait  -     -        -     -       act    wait  -     -     key, card, confirm
//   Dealing, Drawing, Announcing,
//   InAdditionalGame, Finishing,
//   Showcase, JackPotPaying,
//   Asking, WindowOpen
//   (a step is running)           -     -     wait  -     -        -     -       act    wait  -     -     -
//   Closed                        -     -     -     -     -        -     -       act    -     -     -     -
//
//   act: runs now; -: refused, nothing happens; wait: deferred, it runs
//   when the running step has ended, never in its middle (bought credit first, then the
//   exit), so whatever the step pays is in the credit before the exit takes
//   it. Menu is totals, help and about; Options the options dialog, which
//   opens only between rounds, since it changes what a round is played by
//   (the variant between a deal and its draw, the luck in a series); Window is minimise, the
//   window mode and dragging, which never touch the round. Exit is the exit
//   button, the close button and a request from the system (Ctrl+C, kill).
//   A step is one press played to its end: a deal or draw with its result,
//   announcement and bonus, a bet change with its table reset, the
//   showcase, a press in an additional game, the exit itself. Asking is the
//   "Exit?" question on screen; WindowOpen a window of the menu (totals,
//   about) shown over the table. Both are steps: the table takes nothing
//   while they are up, and an exit or Ctrl+C meanwhile waits for their end.
//   The exit buttons ask "Exit?" when they act, so a press deferred during
//   a step asks when the step has ended; No leaves the round as it was.
//   The play-time limit and Ctrl+C/kill leave without asking. Keys: F1
//   (help) and F2 (clock), Esc and the splash are Window inputs.
//
//   Game is a press on the bars of the additional games (BtnRed, BtnBlack,
//   BtnNo, BtnCash, Btn12, BtnYes1 or the revolver, BtnHalf1, BtnCash1);
//   Pick is a hand card clicked while the dealer's card of Big-Small lies.
//   Between two presses a series waits for the player (DoubleUpWaits,
//   PickWaits): its bar lies over Deal, the bets and pay, and an exit then
//   ends the round as it stands, the stake with it. The Jack Pot window
//   opens in the middle of FinishRound; while it counts or waits for a
//   choice only its own keys and cards act, and the main table waits.

#include "betting.h"
#include "dealing.h"
#include "roundrules.h"
#include "roundstate.h"
#include "roundview.h"
#include "roundwatcher.h"

#include "dealora/doubleup/doubleupcontroller.h"
#include "dealora/doubleup/doubleupview.h"
#include "dealora/options/options.h"
#include "dealora/persist/storedstate.h"

#include "core/platform/sound.h"
#include "core/round/roundengine.h"
#include "core/rules/cards.h"
#include "core/rules/random.h"

#include <QObject>
#include <functional>
#include <optional>

namespace dealora {

class RoundController : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Idle, Dealing, Holding, Drawing, Announcing, InAdditionalGame, Finishing, Showcase, Closed,
        DoubleUpWaits, PickWaits, JackPotCounting, JackPotChoosing, JackPotPaying, Asking, WindowOpen
    };
    enum class Input {
        Deal, Bet, Pay, Card, Showcase, Menu, Window, Exit, Options,
        Red, Black, RandomGuess, Take, Half, Go, Pick, JackPotKey, JackPotCard, JackPotConfirm
    };
    using Verdict = core::Verdict;
    enum class ExitKind { ExitButton, CloseButton, TimeLimit, Signal };

    static Verdict gate(Phase phase, Input input);
    static bool atRest(Phase phase) { return phase == Phase::Idle || phase == Phase::Holding; }
    // At rest, or a series waiting for the player's next press.
    static bool waitsForPlayer(Phase phase)
    {
        return atRest(phase) || phase == Phase::DoubleUpWaits || phase == Phase::PickWaits;
    }
    static const char* phaseName(Phase phase);

    RoundController(core::Random& random, core::SoundPlayer& sound, RoundView& view, DoubleUpView& games);

    Phase phase() const { return engine_.phase(); }
    const RoundState& state() const { return s_; }
    const Options& options() const { return opt_; }
    const core::CardPictureTable& pictureNames() const { return names_; }
    core::Variant variant() const { return static_cast<core::Variant>(opt_.GameVariant); }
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
    bool admit(Input input);

    // The table's inputs; each passes the gate itself.
    void deal();
    void stepBet(bool down);
    void buyCredit();
    void toggleHold(int position);   // 1..5
    void showcase();
    void requestExit(ExitKind kind);
    void enterDoubleUpGame() { doubleUp_.enter(); }

    // The Jack Pot window: the phase of its game while it is open, and what
    // it leaves when it closes (the meter, and the finds for the credit).
    void setJackPotPhase(Phase phase);
    void jackPotClosed(int meter, int won);
    void showJackpotMeter(int meter) { view_.showJackpot(meter); }

    // Steps the additional games and the form use.
    void finishRound();
    void payWin();   // WinAmount into the credit
    void recomputePaytable();
    void updatePayHint();

    // Values the options and the stored state feed in.
    void setVariant(int variant);
    void setLuckDeal(int luck);
    void setDoubleUpChoice(DoubleUpChoice choice);
    // Every option at once (the luck values clamped to -100..100).
    void setOptions(const Options& options);
    void setCredit(int credit);
    void setBonusSlots(const std::array<int, 4>& meters);
    void setJackpot(int jackpot);

private:
    friend class DoubleUpController;
    class Step;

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
    void clearHolds();
    void setWinAmount(int amount);
    void setTopPrize(int amount);
    void showBonusMeter();
    void updateDealCaption();
    char luckCombination(const Hand& hand);
    std::array<core::CardValue, 5> cardValues(const Hand& hand) const;

    core::Random& random_;
    core::SoundPlayer& sound_;
    RoundView& view_;
    Dealer dealer_;
    core::CardPictureTable names_;
    RoundState s_;
    Options opt_;
    DoubleUpController doubleUp_;

    Engine engine_;
    std::optional<ExitKind> exitKind_;
    std::function<bool()> confirmExit_;
    RoundWatcher* watcher_ = nullptr;
    int pendingPays_ = 0;
    static constexpr int MaxPendingPays = 100;
};

// One step of the round: the phase it runs in, and, when the outermost step
// ends, the table at rest again with the inputs that waited for it.
class RoundController::Step : public Engine::Step {
public:
    Step(RoundController& c, Phase phase) : Engine::Step(c.engine_, phase) {}
};

}  // namespace dealora
