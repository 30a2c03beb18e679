#pragma once
// What the round tells an onlooker that may not change it (the strategy
// trainer): the hand dealt, the hold as it changes, the hold played, a hand
// given up, and the options it now plays by. Every call comes after the
// round has done its part and returns without touching the round.

#include "dealing.h"

#include "dealora/options/options.h"

#include "core/rules/paytables.h"

namespace dealora {

class RoundWatcher {
public:
    virtual ~RoundWatcher() = default;

    // A first deal, with the hold the round proposes.
    virtual void handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards& proposed) = 0;
    // The player toggled a HOLD label.
    virtual void holdChanged(const HeldCards& held) = 0;
    // Deal pressed in the hold phase: a draw, or with nothing held a new deal.
    // Called before any card changes.
    virtual void holdPlayed(const HeldCards& held) = 0;
    // The hand in the hold phase was given up without a press of Deal.
    virtual void handLeft() = 0;
    virtual void optionsChanged(const Options& options) = 0;
};

}  // namespace dealora
