#pragma once
// What the three additional games share: the ladder of a series, the start
// with "always seven", taking half of the stake, and the luck decision of
// the two card games.

#include "core/rules/paytables.h"

#include <array>
#include <optional>

namespace dealora::doubleup {

// The ladder frame that a stage shows (stage 10 keeps the frame it had).
std::optional<int> ladderFrame(int stage);
// Stage 2 or 1: the top is reached.
constexpr bool atTop(int stage) { return stage <= 2; }
// The heartbeat runs on the last two steps.
constexpr bool heartbeat(int stage) { return stage == 3 || stage == 4; }

struct SeriesStart {
    int stage;
    int topPrize;
};
// "Always seven": a win of stage 5 or more climbs seven steps to 128 times
// itself; a higher hand is at the top at once, and its top prize is what
// its own row pays (ownValue: the value of the hand's row in the variant
// being played, none for a bonus payout, which keeps its top prize). The
// same rule holds in Red-Black and Big-Small.
SeriesStart alwaysSeven(int stage, int win, int topPrize, std::optional<int> ownValue);

// A series never offers less than the hand's own row pays: neither its top
// prize nor the stake it starts with falls below it.
int atLeastOwnValue(int amount, std::optional<int> ownValue);

// What the top of Big-Small pays: a royal flush its own row (it is at the top
// from its first prompt), any other hand the top prize (halved as often as
// the stake was).
int bigSmallTopWin(core::HandClass combination, int topPrize, std::optional<int> ownValue);

// Half of the stake goes to the credit and half plays on; an odd unit is lost.
struct Half {
    int stake;
    int topPrize;
    int credited;
};
Half takeHalf(int stake, int topPrize);

// The luck of a colour guess or a pick. roll is uniform on 0..100.
enum class Luck { Natural, ForceWin, ForceLoss };
Luck luckDecision(int luck, int roll);

// Doubles a stake, never past the limit of money.
int doubled(int stake);

}  // namespace dealora::doubleup
