#pragma once
// An additional game a win may be risked in: the coin in hand, Big-Small or
// Red-Black. Each is registered once in the double-up controller's list; a
// new game is its rules, its controller (this interface), its pieces on the
// double-up panel and one line there.
//
// The series around the games (the stake, the ladder, Double Up and Take)
// is the double-up controller's; a game plays one step of it: it is entered
// on the emptied grid, waits for the player's move, and hands the outcome
// back (DoubleUpController::DoubleUpWinStep, loseSeries).

#include "coingame.h"

#include "gridora/options/options.h"
#include "gridora/round/roundrules.h"

namespace gridora {

class AdditionalGame {
public:
    virtual ~AdditionalGame() = default;

    // The value of the AdditionalGame option that plays this game.
    virtual AdditionalGameChoice id() const = 0;
    // The input its move is, and where the round rests while it waits.
    virtual Input move() const = 0;
    virtual RoundStage awaiting() const = 0;

    // The game starts on the emptied grid, once the series has begun.
    virtual void enter() = 0;
    // The player's move that the round's gate let act: a hand chosen (the
    // coin) or a pick cell 16..20 clicked (the card games).
    virtual void chooseHand(Hand hand) { (void)hand; }
    virtual void pick(int cell) { (void)cell; }
    // Its pieces leave the panel (a take, the top of the ladder).
    virtual void hidePanel() {}
};

}  // namespace gridora
