#pragma once
// The phases of the video poker table, its inputs, and the one gate every
// input passes: what each input does in each phase.
//
// Pauses keep the window live, so clicks arrive in the middle of a step.
// Every handler of the table asks the gate first; the answer depends only
// on the phase and the kind of input:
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
//   when the running step has ended, never in its middle (bought credit
//   first, then the exit), so whatever the step pays is in the credit before the exit takes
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

#include "core/round/roundengine.h"

namespace dealora {

enum class Phase {
    Idle, Dealing, Holding, Drawing, Announcing, InAdditionalGame, Finishing, Showcase, Closed,
    DoubleUpWaits, PickWaits, JackPotCounting, JackPotChoosing, JackPotPaying, Asking, WindowOpen
};
enum class Input {
    Deal, Bet, Pay, Card, Showcase, Menu, Window, Exit, Options,
    Red, Black, RandomGuess, Take, Half, Go, Pick, JackPotKey, JackPotCard, JackPotConfirm
};
enum class ExitKind { ExitButton, CloseButton, TimeLimit, Signal };

core::Verdict gate(Phase phase, Input input);
inline bool atRest(Phase phase) { return phase == Phase::Idle || phase == Phase::Holding; }
// At rest, or a series waiting for the player's next press.
inline bool waitsForPlayer(Phase phase)
{
    return atRest(phase) || phase == Phase::DoubleUpWaits || phase == Phase::PickWaits;
}
const char* phaseName(Phase phase);

}  // namespace dealora
