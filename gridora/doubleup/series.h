#pragma once
// A double-up series: the win put at stake, doubled at every won step,
// replaced by fifty times the first stake at the fifth, and lost whole at a
// lost step. The series state outlives the game a step is played in: with
// the random choice a series may go from the coin to a card game and back
// and keep its base, its step count and its ladder.

#include "core/rules/random.h"
#include "gridora/options/options.h"

namespace gridora {

constexpr int TopStep = 5;
constexpr int TopPrizeFactor = 50;

struct DoubleUpSeries {
    int DoubleUpBase = 0;   // the stake the series began with; 0: no series
    int DoubleUpStep = 0;   // steps won, 0..5

    bool running() const { return DoubleUpBase != 0; }
    bool atTop() const { return DoubleUpStep >= TopStep; }
    // A step starts: a new series takes `win` as its base; a running one
    // keeps its own. True when a new series began.
    bool begin(int win);
    // The prize at the top of the ladder, saturating at the money limit.
    int topPrize() const;
    // A step was won: the step count climbs and the returned amount is the
    // new stake (`amount` doubled, or the top prize at the fifth step).
    int winStep(int amount);
    void reset() { *this = {}; }
};

// The game a press of Double Up plays: the chosen one, or with the random
// choice one of 1..3 drawn anew (a draw of 0 is drawn again).
int gameOfPress(int additionalGame, core::Random& random);

}  // namespace gridora
