#pragma once
// RoundController: the round of the twelve-lines game, from a press of the
// deck to the empty table again.
//
// It owns the state of the round and its decisions: when the total bet is
// taken, which cards carry the proposed hold, what a draw pays, when a bonus
// meter pays, how a win is settled (counted into the credit, or later offered
// to an additional game) and when the round ends. It owns the round's stage
// and the input gate (roundrules.h): every input of the table asks
// admit() first, and Exit arriving during a step waits for the step's end.
//
// What the round shows, plays and pauses goes through RoundView (the grid
// table's round view implements it); the double-up and the bonus have views
// of their own. The double-up reaches the round only through RoundPort, the
// find-the-joker bonus only through BonusPort. The controller keeps what it
// needs in its own state and never reads the table back (a free cell is one
// without a card in the grid, not one that shows no picture).

#include "core/rules/evaluator.h"
#include "core/rules/random.h"
#include "gridora/bonus/jokerbonuscontroller.h"
#include "gridora/doubleup/doubleupcontroller.h"
#include "gridora/doubleup/series.h"
#include "gridora/options/options.h"
#include "gridora/round/bets.h"
#include "gridora/round/dealing.h"
#include "gridora/round/grid.h"
#include "gridora/round/roundrules.h"
#include "gridora/round/roundwatcher.h"
#include "gridora/round/roundview.h"
#include "gridora/round/scoring.h"

#include <functional>
#include <memory>
#include <utility>


namespace gridora {

class RoundController {
public:
    // `leave` ends the game once the round is at rest and an exit is due.
    RoundController(core::Random& random, RoundView& view, DoubleUpView& doubleUpView, JokerBonusView& bonusView,
                    std::function<void()> leave);
    ~RoundController();

    // ---- the state of the game ---------------------------------------
    Options options;
    Grid grid;
    LineBets bets;
    int TotalBet = 0;
    CreditBook purse;   // Credit and StakedTotal
    MoneyLedger ledger;
    int RoundPhase = 0;   // the deal the grid holds: 0 none, 1 the first, 2 the draw
    bool DealAutomatic = true;   // CB1 / CB2
    bool DealInOrder = true;     // CB3 / CB4
    bool TableLocked = false;
    int WinAmount = 0;
    bool FiveKindFlag = false;   // a "5 of a kind" was scored: the bonus starts with the next empty table
    int JackpotDivisor = 3;
    int Jackpot = 10000;
    int DealDelay = dealDelayOfSpeed(StartDealSpeed);
    int PictureSet = 1;
    int ShufflePhase = 1;
    DoubleUpSeries series;   // DoubleUpBase, DoubleUpStep
    core::EvalState Eval;   // carries JacksFlag from line to line
    BonusMeters meters;

    RoundStage stage() const { return engine_.phase(); }
    // Where the round rests once no step runs: the one value the stage
    // between steps is read from. A running step moves it to where the step
    // will leave the round.
    RoundStage restingStage() const { return rest_; }
    // What the resting stage says, by the names the round's steps ask for.
    bool holdAllowed() const { return rest_ == RoundStage::Holding; }
    bool dealingByHand() const { return rest_ == RoundStage::DealingByHand; }
    // Panel2 is up: a win waits, or a series runs.
    bool doubleUpOffered() const;
    bool jokerPickAwaited() const { return rest_ == RoundStage::JokerPicking; }
    bool shuffling() const { return rest_ == RoundStage::JokerShuffle; }
    // The gate: Act runs now; Defer (only Exit) is remembered for the end of
    // the running step; Refuse does nothing.
    // Once the game has closed (its credit counted and kept), nothing acts:
    // a press that still arrives would move money nobody takes away.
    bool admits(Input input) const { return engine_.admits(input); }
    bool exitPending() const { return engine_.exitPending(); }
    void setGameClosed() { engine_.close(); }

    // The player's options take effect (the deal's pace follows the speed).
    void useOptions(const Options& chosen);
    // The bonus meters and the jackpot a run starts from (kept from the last).
    void restoreBonuses(const BonusMeters& kept, int jackpot);

    // ---- positions, for tests and the shot tool -------------------------
    // Each sets the round up as play could have left it, keeping the books
    // balanced and the table showing it.
    // The credit, as if bought: the deck checks follow it.
    void haveCredit(int credit);
    // The staked total of a run that has bought that much.
    void haveStaked(int staked);
    // A win on the table, as if the round had won it (booked as offered
    // while the double-up panel is up).
    void haveWin(int win);
    // The find-the-joker bonus as an earlier bonus or run left it: the
    // shuffle's phase, the share of the next find, a "5 of a kind" scored.
    void haveShufflePhase(int phase) { ShufflePhase = phase; }
    void haveJackpotDivisor(int divisor) { JackpotDivisor = divisor; }
    void haveFiveKind() { FiveKindFlag = true; }

    // ---- input, each through the gate --------------------------------
    void stepAllBets(bool raise, bool rightClick);
    void stepLineBet(int line, bool raise);
    void buyCredit(bool rightClick);
    void pressDeck();
    void clickCell(int cell);
    void hoverCell(int cell);
    void hoverTable();
    void clickDealChoice();
    void clickOrderChoice();
    void playShowcase();
    // Exit, the close button, the window's close and the termination
    // signals: at once at rest, at the end of a running step otherwise.
    void requestExit(ExitCause cause) { engine_.requestExit(cause); }

    // ---- the round's own steps ----------------------------------------
    void RecountBets();
    void BlockUnfundedDeal();
    void EnableFundedDeal();
    void LockTable();
    void UnlockTable();
    void ResetRound();
    // The player ends the game: ResetRound, and a win still waiting on the
    // double-up panel is dropped.
    void abandonRound();
    // The game ends without the player (a signal, the window system): an
    // offered win goes to the credit as Take would pay it, at once.
    void payStakeNow();
    void SyncHoldMarks();
    void CollectWin();
    void ScoreAllLines();
    void PayJacksBonus();
    void PayFourKindBonus();

    // ---- the units the round plays: each reaches the round through its port ----
    DoubleUpController& doubleUp() { return doubleUp_; }
    const DoubleUpController& doubleUp() const { return doubleUp_; }
    JokerBonusController& jokerBonus() { return bonus_; }

    // The onlooker told how each round goes (the run's history); none: nobody.
    void setWatcher(RoundWatcher* watcher) { watcher_ = watcher; }

private:
    using Engine = core::RoundEngine<RoundStage, Input, ExitCause>;
    // One step: the stage is `stage` while it runs; at its end the round
    // rests in the stage its state says, and a deferred exit acts.
    using Step = Engine::Step;
    // ---- steps and rest, as the ports offer them to the units ----------
    // Runs `step` as one step of the round, in `stage`.
    template <class F>
    void runStep(RoundStage stage, F&& step)
    {
        engine_.run(stage, std::forward<F>(step));
    }
    bool stepRunning() const { return engine_.stepRunning(); }
    // Where the round rests once the running step has ended.
    void restIn(RoundStage stage) { rest_ = stage; }
    // The round rests there at once when no step runs (a timer moved it).
    void enterRest()
    {
        if (!engine_.stepRunning())
            engine_.enter(rest_);
    }
    void charge();
    void EndOfScoring();
    void CellDealtByHand();
    void finishDealByHand();
    void payBonus(BonusMeters::Kind kind);
    // The win goes on the double-up panel; false when no game is chosen.
    bool offerDoubleUp();
    // Counts `amount` into the credit unit by unit (30 ms a unit below a
    // thousand, at once from a thousand); `counted` learns of each unit.
    void creditIn(int amount, long long& counted);

    class Port;          // the round as the double-up reaches it
    class JackpotPort;   // the round as the find-the-joker bonus reaches it

    core::Random& random_;
    RoundView& view_;
    DoubleUpView& doubleUpView_;
    std::function<void()> leave_;
    Dealer dealer_;
    std::unique_ptr<RoundPort> port_;
    std::unique_ptr<BonusPort> bonusPort_;
    DoubleUpController doubleUp_;
    JokerBonusController bonus_;
    Engine engine_;
    RoundStage rest_ = RoundStage::Idle;

    // What the onlooker hears of the round's end: once, after the
    // double-up and the find-the-joker bonus the round opened.
    std::array<int, CellCount> cells() const;
    void reportRoundOver();
    RoundWatcher* watcher_ = nullptr;
    int creditBeforeGame_ = 0;
};

}  // namespace gridora
