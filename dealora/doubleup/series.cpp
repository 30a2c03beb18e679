/*
 * Holds the stateless rules of a series: the ladder frame of a stage, the always-seven start,
 * taking half, the luck decision and doubling.
 */
#include "series.h"

#include "core/rules/money.h"

#include <algorithm>
#include <cstdlib>

namespace dealora::doubleup {

std::optional<int> ladderFrame(int stage)
{
    if (stage >= 10)
        return std::nullopt;
    if (stage <= 2)
        return 7;
    return 9 - stage;
}

SeriesStart alwaysSeven(int stage, int win, int topPrize, std::optional<int> ownValue)
{
    if (stage >= 5)
        return {9, atLeastOwnValue(core::addMoney(0, static_cast<long long>(win) * 128), ownValue)};
    return {1, ownValue.value_or(topPrize)};
}

int atLeastOwnValue(int amount, std::optional<int> ownValue) { return ownValue ? std::max(amount, *ownValue) : amount; }

int bigSmallTopWin(core::HandClass combination, int topPrize, std::optional<int> ownValue)
{
    if (combination == core::HandClass::RoyalFlush && ownValue)
        return *ownValue;
    return topPrize;
}

Half takeHalf(int stake, int topPrize)
{
    if (stake <= 0)
        return {stake, topPrize, 0};
    return {stake / 2, topPrize / 2, stake / 2};
}

Luck luckDecision(int luck, int roll)
{
    if (luck > roll)
        return Luck::ForceWin;
    // Only a negative luck can get here and take effect: luck −30 against roll 20 forces a loss,
    // while luck 30 would already have forced a win above.
    if (std::abs(luck) > roll)
        return Luck::ForceLoss;
    return Luck::Natural;
}

int doubled(int stake) { return core::addMoney(stake, stake); }

}  // namespace dealora::doubleup
