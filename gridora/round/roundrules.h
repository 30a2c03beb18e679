#pragma once
// The decisions of a round that need no window: the stage the round is in,
// which input may act in each stage (the input gate), and the plans of the
// steps that end a round.

#include "core/round/roundengine.h"
#include "cues.h"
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
    ChoosingHand,      // the coin game waits for a hand (or Take)
    PickingCard,       // a card game waits for a pick in cells 16..20
    TopPrize,          // the top of the ladder is reached: only Take
    PlayingDoubleUp,   // step: a press of Double Up, a hand opened, a card turned
    JokerShuffle,      // the ace and the joker run over cells 12..14 (timers)
    JokerPicking,      // the three cells lie face down: "Find Joker."
    JokerPaying,       // step: a pick shown, a find paid, the bonus ended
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
    Windows,        // totals, help (BtnHelp, F1), about (tarvel)
    Options,        // BtnOptio: the options dialog, only between rounds
    Keys,           // the start screen, Panel4 and the clock (F2)
    DoubleUp,       // ButDubl
    Take,           // ButTake
    Hand,           // HandRK, HandLK
    CardPick,       // i16..i20 and l16..l20 while a card game waits for a pick
    JokerPick,      // i12..i14 and l12..l14 while the bonus shows "Find Joker."
    WindowButtons,  // imwind, Image2 (and dragging the window)
    Exit,           // BtnExit, clos, the window's close, Ctrl+C and kill
};

// Act runs now; Defer runs when the step in progress has ended (only Exit
// does); Refuse does nothing.
using Verdict = core::Verdict;

// What asked the game to end. The buttons ask "Exit?" first; the window
// system's close and the termination signals do not; a signal also shows
// no bill, so nothing waits for the player.
enum class ExitCause { ExitButton, CloseButton, WindowSystem, Signal };

// The input gate: one verdict per stage and input, never a half-run step.
//
//   stage             Deck Cell Bets Credit DealCh OrderCh Hint Showcase Windows Options Keys DoubleUp Take Hand CardPick JokerPick WinBtn Exit
//   Idle              act  act  act  act    act    act     act  act      act     act     act  -        -    -    -        -         act    act
//   Holding           act  act  act  act    act    act     act  act      act     -       act  -        -    -    -        -         act    act
//   DealingByHand     -    act  -    act    -      act     act  -        act     -       act  -        -    -    -        -         act    act
//   OfferingDoubleUp  -    act  -    act    act    act     act  -        act     -       act  act      act  -    -        -         act    act
//   ChoosingHand      -    -    -    act    act    act     act  -        act     -       act  -        act  act  -        -         act    act
//   PickingCard       -    -    -    act    act    act     act  -        act     -       act  -        -    -    act      -         act    act
//   TopPrize          -    -    -    act    act    act     act  -        act     -       act  -        act  -    -        -         act    act
//   JokerShuffle      -    -    -    act    act    act     act  -        -       -       act  -        -    -    -        -         act    act
//   JokerPicking      -    -    -    act    act    act     act  -        act     -       act  -        -    -    -        act       act    act
//   any step          -    -    -    act    act    act     act  -        -       -       act  -        -    -    -        -         act    defer
//
// ("-" refuses; the steps are Dealing, Drawing, Scoring, PayingBonus,
// CountingWin, Showcase, PlayingDoubleUp and JokerPaying.) Buying credit,
// the deal choices and the rules text change nothing a running step reads:
// a press of the deck reads the way of dealing once, when it starts. Exit
// waits for the step to end, so whatever the step pays is in the credit
// before the game closes, and the question "Exit?" never comes up in the
// middle of a step. The options change what the round reads (the
// additional game, the deal speed, the card back), so they open only when
// no round or series is under way; the bill, the help and the about box
// change nothing. A key only takes the start screen or Panel4 away or
// shows the clock. A hand being opened or a card being turned takes
// no second choice and no Take until it has been shown.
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
    Cue cue = Cue::None;   // played first
    int pauseMs = 0;   // before the table empties (no win) or the count starts
};
Settlement settleWin(int winAmount, int additionalGame);

// What moved money into and out of the credit, the double-up and the
// jackpot during a run.
struct MoneyLedger {
    long long bought = 0;       // credit bought with the credit button
    long long won = 0;          // wins (with their bonuses) counted into the credit, by the round or by Take
    long long charged = 0;      // the total bets taken by the deck
    long long jackpotWon = 0;   // what the find-the-joker bonus counted into the credit
    long long expectedCredit() const { return bought + won + jackpotWon - charged; }

    // Every win offered to the double-up is, in the end, taken or lost.
    long long offered = 0;      // wins put on the double-up panel
    long long doubled = 0;      // what won steps added to the stake
    long long lost = 0;         // stakes lost in a step
    long long taken = 0;        // units counted over by Take
    long long dropped = 0;      // a win left on the panel when the player ended the game
    long long atStake() const { return offered + doubled - lost - taken - dropped; }

    // The jackpot moves only by these.
    long long jackpotStart = 0;    // the jackpot when the run began
    long long jackpotRaised = 0;   // bonus meters' share, and the floor restored after a bonus
    long long jackpotPaid = 0;     // units paid out by finds
};

}  // namespace gridora
