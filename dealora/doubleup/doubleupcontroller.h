#pragma once
// The series of an additional game after a win: Red-Black, Big-Small or
// Russian roulette, up the ladder of seven steps to the top prize, ended by
// a take, a half that leaves nothing, the top taken or a loss.
//
// The round controller enters the series from its win announcement; the
// series reaches the round only through RoundPort and ends it with
// FinishRound. Between the presses the series waits for the player (phases
// DoubleUpWaits and PickWaits of the round's gate); each press runs as one
// step of the round (InAdditionalGame), so Deal, the bets and the exit wait
// or are refused as the gate says. The games are registered in one list
// (the constructor); each is an AdditionalGame with its own controller. The
// arithmetic sits in series.h, redblack.h, bigsmall.h and roulette.h.

#include "additionalgame.h"
#include "doubleupview.h"
#include "roundport.h"
#include "seriescontroller.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <memory>
#include <vector>

namespace dealora {

class DoubleUpController {
public:
    DoubleUpController(RoundPort& round, core::Random& random, core::SoundPlayer& sound, DoubleUpView& view);

    // EnterDoubleUpGame: the start of a series, and in Red-Black the prompt
    // again after every right guess.
    void enter();
    // A press on a bar's button (BtnRed .. BtnCash1): the game being played
    // takes it when the round's gate lets it act and the button is its own.
    void press(BarButton button);
    // Im1..Im5 while the dealer's card of Big-Small lies.
    void pick(int position);
    // The game ends without the player (a signal, the desktop's close):
    // what is at stake goes to the credit as Take would pay it, at once.
    void payStakeNow();

    // The bars and pieces of the games around a round: the bars prepared
    // for the chosen game at a deal, made whole at the end, the ladder
    // stopped and everything put away.
    void prepareBars(bool redBlack);
    void resetBars(bool redBlack);
    void stopLadder();
    void putAway();

    // The registered game played as `game`, or null (no additional game).
    AdditionalGame* gameFor(DoubleUpGame game) const;

private:
    AdditionalGame* current() const;

    BarState bars_;
    SeriesController kit_;
    std::vector<std::unique_ptr<AdditionalGame>> games_;
};

}  // namespace dealora
