#pragma once
// The return of a whole paytable under optimal play.
//
// Every dealt hand is played with its best hold (HoldAnalyzer's ranking, ties
// by its rule); the return is the expected payout per unit bet, and each
// row's probability the chance that the final hand lands on it.
//
// Hands that differ only by a renaming of the suits play alike, so only one
// hand of each such family is analysed and counted as many times as the
// family has members (134,459 families of the 2,598,960 hands without the
// joker; 150,891 of the 2,869,685 with it). The sums are kept exactly, as
// integers per number of possible draws, and divided once at the end.
//
// Under Charging::AsDealora the best hold is the one worth most after the
// draw's bet; the return is then the payout per bet charged (the deal and
// the draws), and a new deal ends its round without a win. What a new deal
// is worth depends on the return itself: the first pass assumes it never
// beats standing pat, which holds whenever a fresh hand is worth at most a
// bet; otherwise each pass solves for the value its choices give and the
// next pass chooses with it, until the choices stand (a few passes).

#include "drawcounts.h"
#include "holdanalyzer.h"
#include "pays.h"

namespace dealora {

struct OptimalReturn {
    double value = 0.0;                           // payout per bet charged
    std::array<double, FinalClasses> probability{};   // of each class; [0] no win
    std::int64_t dealtHands = 0;                  // hands of the deck
    std::int64_t distinctHands = 0;               // hands analysed (one per suit family)
    double betsPerRound = 1.0;                    // bets charged per dealt hand
    double newDealShare = 0.0;                    // AsDealora: dealt hands thrown back for a new deal
    // What a dealt hand is worth once its bet is paid: payout less the draw's
    // charges (for HoldAnalyzer under AsDealora).
    double newHandValue = 0.0;
};

// The hold analyzer of the dealora table: holds valued as the table charges
// (Charging::AsDealora), Deal with nothing held worth a fresh hand less its
// bet, the fresh hand's value being the one charged.newHandValue found
// (charged: optimalReturn of these tables and pays under AsDealora). The
// trainer and vpcalc both value holds with it.
HoldAnalyzer tableAnalyzer(const DrawCounts& tables, const Pays& pays, const OptimalReturn& charged);

// The tables must be the pays' variant's.
OptimalReturn optimalReturn(const DrawCounts& tables, const Pays& pays, int threads = 1,
                            Charging charging = Charging::OncePerRound);

}  // namespace dealora
