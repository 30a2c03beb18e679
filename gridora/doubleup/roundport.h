#pragma once
// What the double-up reaches of the round that offered it a win: the values
// it plays with, the gate and the steps its presses run as, and the few
// moves it makes on the round: the grid emptied for a game, the win set, a
// stake counted into the credit or lost, the round finished. The round
// controller offers it; the double-up sees nothing else of the round.

#include "gridora/doubleup/series.h"
#include "gridora/options/options.h"
#include "gridora/round/grid.h"
#include "gridora/round/roundrules.h"

#include <functional>

namespace gridora {

class RoundPort {
public:
    virtual ~RoundPort() = default;

    // The round's values the double-up plays with.
    virtual const Options& options() const = 0;
    virtual int dealDelay() const = 0;
    virtual int pictureSet() const = 0;
    virtual int win() const = 0;
    // The series the win is risked in; it ends with the round.
    virtual DoubleUpSeries& series() = 0;
    // The card games lay their cards in the emptied grid.
    virtual Grid& grid() = 0;

    // The round's gate: true when the input acts now.
    virtual bool admits(Input input) const = 0;
    virtual RoundStage restingStage() const = 0;
    virtual bool doubleUpOffered() const = 0;
    // Runs `step` as one step of the round, in `stage`.
    virtual void runGameStep(RoundStage stage, const std::function<void()>& step) = 0;
    // Where the round rests once the running step has ended.
    virtual void restIn(RoundStage stage) = 0;

    // LockTable: the deck, the bets and the windows' buttons shut.
    virtual void lockTable() = 0;
    // The grid emptied for a game: cards, hold marks and line markers.
    virtual void clearGridForGame() = 0;
    // A won step: the win becomes `amount`.
    virtual void setWin(int amount) = 0;
    // The win is taken: counted into the credit unit by unit.
    virtual void creditIn(int amount) = 0;
    // A lost step: the win at stake is lost, and the round ends.
    virtual void loseWin() = 0;
    // ResetRound: the table is emptied for the next round.
    virtual void finish() = 0;
};

}  // namespace gridora
