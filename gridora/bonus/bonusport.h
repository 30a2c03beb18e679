#pragma once
// What the find-the-joker bonus reaches of the round: the jackpot and the
// share a find pays, the shuffle's phase, the cells it shuffles in, the
// gate and the steps, and the few moves it makes on the round: the table
// locked, a find paid out of the jackpot into the credit, the jackpot
// raised again, the round finished. The round controller offers it; the
// bonus sees nothing else of the round.

#include "gridora/round/grid.h"
#include "gridora/round/roundrules.h"

#include <functional>

namespace gridora {

class BonusPort {
public:
    virtual ~BonusPort() = default;

    virtual int jackpot() const = 0;
    // The share of the jackpot the next find pays: 3 a third, 2 half the
    // rest, 1 the rest; 3 again for the next bonus.
    virtual int jackpotDivisor() const = 0;
    virtual void setJackpotDivisor(int divisor) = 0;
    // Where the joker lies in the shuffle; it carries over from bonus to bonus.
    virtual int shufflePhase() const = 0;
    virtual void setShufflePhase(int phase) = 0;
    // The bonus lays its cards in cells 11..14 of the grid.
    virtual Grid& grid() = 0;

    // The round's gate and where it rests.
    virtual bool admits(Input input) const = 0;
    virtual bool shuffling() const = 0;
    virtual bool jokerPickAwaited() const = 0;
    // Runs `step` as one step of the round, in `stage`.
    virtual void runBonusStep(RoundStage stage, const std::function<void()>& step) = 0;
    // Where the round rests once the running step has ended; enterRest: at
    // once, when no step runs (a timer moved it).
    virtual void restIn(RoundStage stage) = 0;
    virtual void enterRest() = 0;

    // LockTable: the deck, the bets and the windows' buttons shut.
    virtual void lockTable() = 0;
    // The "5 of a kind" that started the bonus is used up.
    virtual void bonusStarted() = 0;
    // `units` of the jackpot go into the credit; the deck opens once the
    // credit covers the bet.
    virtual void payFromJackpot(int units) = 0;
    // The jackpot after the bonus.
    virtual void setJackpot(int jackpot) = 0;
    // ResetRound: the table is emptied for the next round.
    virtual void finish() = 0;
};

}  // namespace gridora
