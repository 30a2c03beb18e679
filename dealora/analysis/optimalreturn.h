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

#include "drawcounts.h"
#include "pays.h"

namespace dealora {

struct OptimalReturn {
    double value = 0.0;                           // payout per unit bet
    std::array<double, FinalClasses> probability{};   // of each class; [0] no win
    std::int64_t dealtHands = 0;                  // hands of the deck
    std::int64_t distinctHands = 0;               // hands analysed (one per suit family)
};

// The tables must be the pays' variant's.
OptimalReturn optimalReturn(const DrawCounts& tables, const Pays& pays, int threads = 1);

}  // namespace dealora
