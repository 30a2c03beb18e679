#pragma once
// The strategy trainer of the table: for the hand just dealt, the best hold
// and what it is worth, what the player's hold is worth as the HOLD labels
// change, and at the press of Deal whether the hold played was the best and
// what the difference cost. A tally counts the mistakes of the run and
// their cost.
//
// The values are the table's own (Charging::AsDealora): a draw costs the bet
// again unless all five are held, and Deal with nothing held throws the hand
// back for a new one. So "best" here is best on this table, which is not
// always the hold a free-draw strategy chart names (a lone jack is not worth
// the bet a draw costs). Values are per unit bet in the analysis and shown
// in credits at the bet of the round; a hold as good as the best (a tie)
// counts as optimal.
//
// Deal with nothing held is judged like any hold (its value: a fresh hand
// less its bet). Its verdict outlives the new hand it deals: it stands
// beside that hand until the player first changes a HOLD label or plays it.
//
// A hand dealt before the analysis of its variant is ready is not judged:
// the trainer waits for the next deal. Nothing here touches the round.

#include "holdanalyzer.h"

#include <array>
#include <optional>

namespace dealora {

// Bit i set: position i + 1 is held.
unsigned holdMask(const std::array<bool, 5>& held);

class Trainer {
public:
    enum class Stage {
        Idle,       // no hand: before the first deal, or the hand was left
        Unjudged,   // a hand is dealt but its analysis was not ready
        Holding,    // a judged hand waits for Deal
        Judged,     // Deal was pressed: the verdict stands until the next deal
    };

    struct Verdict {
        unsigned held = 0;     // the hold played
        bool optimal = true;
        double cost = 0.0;     // credits given away against the best hold
    };

    struct Tally {
        int mistakes = 0;
        double cost = 0.0;     // credits
    };

    // A first deal at this bet; without an analysis the hand is not judged.
    void dealt(const DealtHand& hand, int bet, std::optional<HandAnalysis> analysis, unsigned proposed);
    // The HOLD labels now show this hold.
    void holdChanged(unsigned held);
    // Deal pressed in the hold phase with this hold: the verdict of a judged
    // hand, counted in the tally once.
    std::optional<Verdict> played(unsigned held);
    // The hand was given up without a press of Deal (a bet change, the exit).
    void left();
    // The trainer was switched off: no hand and no verdict any more; the
    // run's tally stays.
    void forget();

    Stage stage() const { return stage_; }
    const DealtHand& hand() const { return hand_; }
    int bet() const { return bet_; }
    // While Holding or Judged.
    unsigned bestHeld() const;
    unsigned held() const { return held_; }
    // A hold's value in credits at the round's bet (the best hold's with bestHeld()).
    double valueOf(unsigned held) const;
    // As good as the best hold (a tie counts); false without an analysis.
    bool optimal(unsigned held) const { return analysis_ && analysis_->optimal(held); }
    const std::optional<Verdict>& verdict() const { return verdict_; }
    // The verdict of the new deal that dealt the hand now held, until the
    // first change of its hold.
    const std::optional<Verdict>& newDealVerdict() const { return newDealVerdict_; }
    const Tally& tally() const { return tally_; }

private:
    Stage stage_ = Stage::Idle;
    DealtHand hand_{};
    int bet_ = 0;
    unsigned held_ = 0;
    std::optional<HandAnalysis> analysis_;
    std::optional<Verdict> verdict_;
    std::optional<Verdict> newDealVerdict_;
    Tally tally_;
};

}  // namespace dealora
