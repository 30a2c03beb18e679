#pragma once
// What an additional game reaches of the round that entered it: the values
// it plays with, the gate and the steps its presses run as, and the few
// moves it makes on the round: a stake into the credit, the win and the top
// prize set, the announcement again after a right guess, the round finished.
// The round controller offers it; the game sees nothing else of the round.

#include "dealora/options/options.h"
#include "dealora/round/gate.h"
#include "dealora/round/roundstate.h"

#include "core/rules/cards.h"
#include "core/rules/paytables.h"

namespace dealora {

class RoundPort {
public:
    virtual ~RoundPort() = default;

    // The round's values the series plays with: its stake, stage and row.
    virtual RoundState& roundState() = 0;
    virtual const Options& options() const = 0;
    virtual core::Variant variant() const = 0;
    virtual const core::CardPictureTable& pictureNames() const = 0;

    // True when the press acts now (the round's gate).
    virtual bool admit(Input input) = 0;
    // A press of the game runs as one step of the round (GameStep).
    virtual void beginStep() = 0;
    virtual void endStep() = 0;

    // A stake taken, whole or by half: into the credit.
    virtual void creditIn(int amount) = 0;
    virtual void setWin(int amount) = 0;
    virtual void setTopPrize(int amount) = 0;
    // A right guess of Red-Black: the announcement again, which leads back
    // through the entry to the prompt.
    virtual void announceAgain() = 0;
    // The HOLD labels go: the series plays with the hand's cards.
    virtual void clearHolds() = 0;
    // FinishRound: what is still at stake is lost, the table is cleared.
    virtual void finish() = 0;
    // The pay hint, after a take has changed the credit.
    virtual void updatePayHint() = 0;
};

// One press of an additional game, run as a step of the round.
class GameStep {
public:
    explicit GameStep(RoundPort& round) : round_(round) { round_.beginStep(); }
    ~GameStep() { round_.endStep(); }
    GameStep(const GameStep&) = delete;
    GameStep& operator=(const GameStep&) = delete;

private:
    RoundPort& round_;
};

}  // namespace dealora
