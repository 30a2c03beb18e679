#include "series.h"

#include "core/rules/money.h"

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

namespace {

// The paytable row that an at-once top pays, per hand; 0 leaves the top prize.
int topRow(int game, core::Variant variant, char combination)
{
    if (game == 1) {
        switch (combination) {
        case 'k': case 'u': case 'y': return 4;
        case 'p': return 1;
        case 'q': return 3;
        case 'r': return 2;
        default: return 0;
        }
    }
    if (variant == core::Variant::DeucesWild) {
        switch (combination) {
        case 'p': return 1;
        case 'r': return 2;
        case 'u': return 3;
        case 'y': return 4;
        default: return 0;
        }
    }
    switch (combination) {
    case 'k': return 4;
    case 'p': return 1;
    case 'q': return 3;
    case 'r': return 2;
    default: return 0;
    }
}

}  // namespace

SeriesStart alwaysSeven(int game, core::Variant variant, char combination, int stage, int win, int topPrize,
                        const std::array<std::optional<int>, 10>& rows)
{
    if (stage >= 5)
        return {9, core::addMoney(0, static_cast<long long>(win) * 128)};
    const int row = topRow(game, variant, combination);
    if (row > 0 && rows[row - 1])
        topPrize = *rows[row - 1];
    return {1, topPrize};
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
    if (std::abs(luck) > roll)
        return Luck::ForceLoss;
    return Luck::Natural;
}

int doubled(int stake) { return core::addMoney(stake, stake); }

}  // namespace dealora::doubleup
