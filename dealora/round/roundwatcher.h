#pragma once
// What the round tells an onlooker that may not change it (the strategy
// trainer, the run's history): the hand dealt, the hold as it changes, the
// hold played, a hand given up, the options it now plays by, and how the
// round ends: the final hand and its win, the additional game's payment,
// the Jack Pot's, and the credit when the round is over. Every call comes
// after the round has done its part and returns without touching the round.

#include "dealing.h"
#include "roundstate.h"

#include "dealora/options/options.h"

#include "core/rules/paytables.h"

#include <string>
#include <vector>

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

    // The final hand lies face up; `row` is the paying row's caption, empty
    // for no win, `win` what it paid before any additional game.
    virtual void handShown(const Hand& /*final*/, const std::string& /*row*/, int /*win*/) {}
    // An additional game ended; `paid` is what it counted into the credit.
    virtual void additionalGameOver(DoubleUpGame /*game*/, int /*paid*/) {}
    // The Jack Pot paid `paid` (0 for a find that missed).
    virtual void jackPotOver(int /*paid*/) {}
    // The round is over and the table cleared; the credit now.
    virtual void roundOver(int /*credit*/) {}
};

// Several onlookers of one round, told in the order added.
class RoundWatchers final : public RoundWatcher {
public:
    void add(RoundWatcher* watcher) { watchers_.push_back(watcher); }

    void handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards& proposed) override
    {
        for (RoundWatcher* w : watchers_)
            w->handDealt(hand, variant, bet, proposed);
    }
    void holdChanged(const HeldCards& held) override
    {
        for (RoundWatcher* w : watchers_)
            w->holdChanged(held);
    }
    void holdPlayed(const HeldCards& held) override
    {
        for (RoundWatcher* w : watchers_)
            w->holdPlayed(held);
    }
    void handLeft() override
    {
        for (RoundWatcher* w : watchers_)
            w->handLeft();
    }
    void optionsChanged(const Options& options) override
    {
        for (RoundWatcher* w : watchers_)
            w->optionsChanged(options);
    }
    void handShown(const Hand& final, const std::string& row, int win) override
    {
        for (RoundWatcher* w : watchers_)
            w->handShown(final, row, win);
    }
    void additionalGameOver(DoubleUpGame game, int paid) override
    {
        for (RoundWatcher* w : watchers_)
            w->additionalGameOver(game, paid);
    }
    void jackPotOver(int paid) override
    {
        for (RoundWatcher* w : watchers_)
            w->jackPotOver(paid);
    }
    void roundOver(int credit) override
    {
        for (RoundWatcher* w : watchers_)
            w->roundOver(credit);
    }

private:
    std::vector<RoundWatcher*> watchers_;
};

}  // namespace dealora
