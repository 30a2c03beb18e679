/*
 * Computes the roulette's amounts and ladder frames from the stage, which starts at 7 and falls by
 * one per survived pull; raisedBy adds a percentage plus one unit, truncates, and caps at
 * core::MoneyLimit.
 */
#include "roulette.h"

#include "core/rules/money.h"

#include <cmath>

namespace dealora::doubleup {

namespace {

// trunc(r + r / 100 x percent + 1), kept within the limit of money.
int raisedBy(int r, int percent)
{
    const double v = std::trunc(r + r / 100.0 * percent + 1);
    return v >= core::MoneyLimit ? core::MoneyLimit : static_cast<int>(v);
}

}  // namespace

int Roulette::topPrize(int win)
{
    // For a win of 100: raised by 17% it is 118, raised by 33% it is 157, and the top prize is 42
    // × 157 = 6594.
    const int c = raisedBy(raisedBy(win, 17), 33);
    return core::addMoney(0, 42LL * c);
}

int Roulette::raise(int stageAfter, int base, int topPrize)
{
    switch (stageAfter) {
    case 6: return raisedBy(base, 17);
    case 5: return raisedBy(base, 33);
    case 4: return core::addMoney(0, 2LL * base);
    case 3: return core::addMoney(0, 3LL * base);
    default: break;
    }
    return stageAfter <= 2 ? topPrize : base;
}

int Roulette::frameAfter(int stageAfter)
{
    if (stageAfter <= 2)
        return 7;
    if (stageAfter >= 9)
        return 0;
    return 9 - stageAfter;
}

}  // namespace dealora::doubleup
