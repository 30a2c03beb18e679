/*
 * Implements the double-up arithmetic. begin fixes the base only when no series is running,
 * winStep climbs the ladder and either doubles the stake or pays the top prize, and gameOfPress
 * resolves the random game choice by redrawing zero.
 */
#include "series.h"

#include "core/rules/money.h"

namespace gridora {

bool DoubleUpSeries::begin(int win)
{
    if (running())
        return false;
    DoubleUpStep = 0;
    DoubleUpBase = win;
    return true;
}

int DoubleUpSeries::topPrize() const
{
    return core::addMoney(0, static_cast<long long>(DoubleUpBase) * TopPrizeFactor);
}

int DoubleUpSeries::winStep(int amount)
{
    if (DoubleUpStep < TopStep)
        ++DoubleUpStep;
    if (atTop())
        return topPrize();
    return core::addMoney(amount, amount);
}

int gameOfPress(int additionalGame, core::Random& random)
{
    if (additionalGame != RandomGame)
        return additionalGame;
    int game = 0;
    while (game == 0)
        game = random.next(4);
    return game;
}

}  // namespace gridora
