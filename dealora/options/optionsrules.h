#pragma once
// The small decisions of the options dialog that do not need a window: how
// a luck slider reads, what the statistics page counts for this run, and
// which stored values select which choice.

#include "dealora/options/options.h"

namespace dealora {

// A luck slider's word and the colour of its two labels.
enum class LuckTone { Navy, Red, Black };
struct LuckLook {
    const char* word;   // "More", "Less" or "Normal"
    LuckTone tone;
};
LuckLook luckLook(int value);

const char* statisticsCaption(bool enabled);   // "statistics enabled" / "statistics disabled"

// This run's share of an all-games counter: the stored value read at the
// opening against the counter that has grown since the start.
int thisGameCount(int stored, int running);

// The last statistics-valid figures of the "Credits" group for all games:
// what was taken off beyond the stakes, or staked beyond what was taken.
struct AllGamesCredit {
    int advantage = 0;
    int loss = 0;
};
AllGamesCredit allGamesCredit(int staked, int taken);

}  // namespace dealora
