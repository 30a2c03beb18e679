/*
 * Window-free helpers for the options pages: a luck slider's look, the statistics caption, a run's
 * share of a counter and the all-games credit split.
 */
#include "optionsrules.h"

#include "core/rules/money.h"

#include <algorithm>
#include <cstdlib>

namespace dealora {

LuckLook luckLook(int value)
{
    if (value > 0)
        return {"More", LuckTone::Red};
    if (value < 0)
        return {"Less", LuckTone::Black};
    return {"Normal", LuckTone::Navy};
}

const char* statisticsCaption(bool enabled) { return enabled ? "statistics enabled" : "statistics disabled"; }

int thisGameCount(int stored, int running)
{
    // Absolute gap in long long, capped at int's maximum: stored 10, running 14 gives 4.
    const long long d = static_cast<long long>(running) - stored;
    return static_cast<int>(std::min<long long>(d < 0 ? -d : d, 2147483647LL));
}

AllGamesCredit allGamesCredit(int staked, int taken)
{
    return {core::takeMoney(taken, staked), core::takeMoney(staked, taken)};
}

}  // namespace dealora
