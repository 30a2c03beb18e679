#pragma once
// An additional game a win may enter: Red-Black, Big-Small or Russian
// roulette. Each is registered once in the double-up controller's list; a
// new game is its rules, its controller (this interface), its panel and
// one line there.

#include "doubleupview.h"

#include "dealora/round/roundstate.h"

namespace dealora {

class AdditionalGame {
public:
    virtual ~AdditionalGame() = default;

    // The value of DoubleUpGame that plays this game.
    virtual DoubleUpGame id() const = 0;
    // The buttons of its bar; a press of another bar's button is not its own.
    virtual bool ownsButton(BarButton button) const = 0;

    // The start of a series, once the round has set it up (in Red-Black also
    // the prompt again after every right guess).
    virtual void enter() = 0;
    // A press of one of its bar's buttons that the round's gate let act.
    virtual void press(BarButton button) = 0;
    // A hand card picked (Big-Small); the other games take no pick.
    virtual void pick(int position) { (void)position; }
    // The outcome when the game ends without the player: what it has at
    // stake goes to the credit, as a take would pay it.
    virtual void payStake() = 0;
};

}  // namespace dealora
