#pragma once
// The decisions of a round that need no window: the stage the round is in,
// which input may act in each stage (the input gate), and the plans of the
// steps that end a round.

#include "scoring.h"

namespace gridora {

// Where the round stands. The stages marked "step" run with pauses, during
// which the window stays live and input still arrives; the others wait for
// the player.
enum class RoundStage {
    Idle,              // nothing dealt; bets, credit and the deck are open
    Dealing,           // step: the first deal, automatic
    DealingByHand,     // the player deals the free cells one click at a time
    Holding,           // after the first scoring: marks and the draw are open
    Drawing,           // step: the draw, automatic
    Scoring,           // step: the lines are scored and the round settled
    PayingBonus,       // step: a bonus meter pays into the win
    CountingWin,       // step: the win is counted into the credit
    OfferingDoubleUp,  // the win waits for Take or Double Up
    Showcase,          // step: the showcase grid is dealt and paid
};

// Every kind of input the table takes.
enum class Input {
    Deck,           // deck
    Cell,           // i1..i25 and l1..l25 (a deal by hand, a hold mark, a pick)
    Bets,           // BtnBet, BtnBet2 and the line labels d1..d24
    Credit,         // BtnKred
    DealChoice,     // CB1, CB2: automatic or by hand
    OrderChoice,    // CB3, CB4: in order or at random
    Hint,           // gamehint
    ShowcaseSpot,   // royal
    Windows,        // options, totals, help, about
    DoubleUp,       // ButTake, ButDubl
    WindowButtons,  // imwind, Image2 (and dragging the window)
    Exit,           // BtnExit, clos, the window's close, Ctrl+C and kill
};

enum class Verdict {
    Act,     // runs now
    Defer,   // runs when the step in progress has ended
    Refuse,  // does nothing
};

// The input gate: one verdict per stage and input, never a half-run step.
//
//   stage             Deck  Cell  Bets  Credit DealCh OrderCh Hint Showcase Windows DoubleUp WinBtn Exit
//   Idle              act   act   act   act    act    act     act  act      act     -        act    act
//   Holding           act   act   act   act    act    act     act  act      act     -        act    act
//   DealingByHand     -     act   -     act    -      act     act  -        act     -        act    act
//   OfferingDoubleUp  -     act   -     act    act    act     act  -        act     act      act    act
//   any step          -     -     -     act    act    act     act  -        -       -        act    defer
//
// ("-" refuses; the steps are Dealing, Drawing, Scoring, PayingBonus,
// CountingWin and Showcase.) Buying credit, the deal choices and the rules
// text change nothing a running step reads: a press of the deck reads the
// way of dealing once, when it starts. Exit waits for the step to end, so
// whatever the step pays is in the credit before the game closes.
Verdict admit(RoundStage stage, Input input);

// A step with pauses is running in this stage.
bool stepRunning(RoundStage stage);

// Each press of the deck moves the round on: 1 the deal, 2 the draw, and
// after a draw a deal again.
constexpr int nextRoundPhase(int roundPhase) { return roundPhase + 1 == 3 ? 1 : roundPhase + 1; }

// The deck can be pressed when the credit covers a total bet above 0.
constexpr bool dealFunded(int credit, int totalBet) { return totalBet > 0 && credit >= totalBet; }

// The picture sets of the show take turns round by round, 1..5.
constexpr int nextPictureSet(int set) { return set >= 5 ? 1 : set + 1; }

// The meters that pay after the final scoring, in this order.
struct BonusesDue {
    bool jacks = false;
    bool fourKind = false;
};
BonusesDue bonusesDue(const BonusMeters& meters, int roundPhase);

// How the final scoring ends, once its bonuses are in the win.
struct Settlement {
    enum class Outcome { NoWin, CountWin, OfferDoubleUp };
    Outcome outcome = Outcome::NoWin;
    int cue = 0;       // played first
    int pauseMs = 0;   // before the table empties (no win) or the count starts
};
Settlement settleWin(int winAmount, int additionalGame);

// What moved money into and out of the credit during a run.
struct MoneyLedger {
    long long bought = 0;    // credit bought with the credit button
    long long won = 0;       // wins (with their bonuses) counted into the credit
    long long charged = 0;   // the total bets taken by the deck
    long long expectedCredit() const { return bought + won - charged; }
};

}  // namespace gridora
