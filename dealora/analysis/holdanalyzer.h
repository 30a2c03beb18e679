#pragma once
// Exact expected value of every hold of a dealt hand.
//
// For a dealt hand H and a hold S (the held positions), the draws replace the
// cards of H not in S with cards from the rest of the deck (never a discarded
// card, as the round deals them). The final hands of S are the hands that
// contain S and no other card of H; their number per class is
//
//     sum over S <= T <= H of (-1)^|T - S| * (hands containing T),
//
// read from DrawCounts for every |T| <= 4 (T = H is the dealt hand itself).
// All 32 holds together cost 32 table reads and 80 vector subtractions.
//
// Expected values are per unit bet: the multipliers of the final hands'
// rows, as Pays gives them, averaged over the draws. A win at bet b is b
// times as much.
//
// Charges: the usual count of video poker is one bet per round, the draw
// free (Charging::OncePerRound; published returns use it). The dealora table
// charges differently: every press of Deal costs the bet, so a draw costs
// the bet again unless all five cards are held, and Deal with nothing held
// is no draw at all but a new deal (Charging::AsDealora). Under it a hold's
// value is its expected payout less the bet its draw costs, and holding
// nothing is worth what a new hand is worth less its bet.
//
// Ties: holds are ranked by value (compared exactly, as fractions); between
// holds of equal value the one that keeps more cards comes first, then the
// one whose first differing position is held (the leftmost cards).

#include "drawcounts.h"
#include "pays.h"

#include <array>
#include <optional>

namespace dealora {

using DealtHand = std::array<core::CardCode, 5>;

enum class Charging { OncePerRound, AsDealora };

struct HoldOutcome {
    unsigned held = 0;        // bit i: position i + 1 is held
    int heldCount = 0;
    ClassCounts finals{};     // final hands per class; they sum to draws
    std::int64_t draws = 0;   // the possible draws of this hold (none for a new deal)
    std::int64_t payout = 0;  // sum of finals x multiplier
    std::int64_t charge = 0;  // bets the draw costs on top of the deal
    bool newDeal = false;     // AsDealora, nothing held: Deal deals a new hand
    double newDealValue = 0;  // then: what that new hand is worth, less its bet

    // Expected payout of the draw per unit bet.
    double ev() const { return draws ? static_cast<double>(payout) / static_cast<double>(draws) : 0.0; }
    // What the hold is worth: the payout less the draw's charge, or the new deal.
    double value() const { return newDeal ? newDealValue : ev() - static_cast<double>(charge); }
};

// True when hold a ranks before hold b (the tie rule above).
bool ranksBefore(const HoldOutcome& a, const HoldOutcome& b);
// Exactly equal expected values.
bool sameValue(const HoldOutcome& a, const HoldOutcome& b);

class HandAnalysis {
public:
    HandAnalysis(const std::array<HoldOutcome, 32>& byHeld);

    // The 32 holds, best first.
    const std::array<HoldOutcome, 32>& ranked() const { return ranked_; }
    const HoldOutcome& best() const { return ranked_[0]; }
    // The outcome of a hold given by its positions (bit i: position i + 1).
    const HoldOutcome& hold(unsigned held) const { return ranked_[placeOf_[held & 31u]]; }
    // Whether a hold is as good as the best one (a tie counts as best).
    bool optimal(unsigned held) const { return sameValue(hold(held), best()); }
    // What a hold gives away against the best, per unit bet (0 when optimal).
    double cost(unsigned held) const { return optimal(held) ? 0.0 : best().value() - hold(held).value(); }

private:
    std::array<HoldOutcome, 32> ranked_;
    std::array<std::uint8_t, 32> placeOf_{};
};

class HoldAnalyzer {
public:
    // The tables must be the pays' variant's and outlive the analyzer.
    // newHandValue is, under AsDealora, what a freshly dealt hand is worth
    // (OptimalReturn::newHandValue); the default 0 never prefers a new deal
    // to standing pat, which is right whenever a hand is worth at most a bet.
    HoldAnalyzer(const DrawCounts& tables, const Pays& pays, Charging charging = Charging::OncePerRound,
                 double newHandValue = 0.0);

    // Nothing when the hand is not five different cards of the variant's
    // deck (the joker only in Joker Poker).
    std::optional<HandAnalysis> analyze(const DealtHand& hand) const;

    // The counts of the 32 holds of five different deck indexes, by held
    // positions, without ranking them.
    std::array<HoldOutcome, 32> outcomes(const std::array<int, 5>& cards) const;

    const Pays& pays() const { return pays_; }
    const DrawCounts& tables() const { return tables_; }

private:
    const DrawCounts& tables_;
    Pays pays_;
    Charging charging_;
    double newHandValue_;
};

}  // namespace dealora
