/*
 * Keeps one game's numbers: open resets them, tick or skipCount moves the jackpot from remaining
 * to counted, payUnit pays each find up to payTarget, findPaid closes it and meterAfter returns
 * the rest.
 */
#include "jackpotgame.h"

#include "core/rules/money.h"

#include <algorithm>
#include <cstdlib>

namespace dealora {

void JackPotGame::open(int meter)
{
    JackpotAtStart = std::max(0, meter);
    JackpotCounted = 0;
    JackpotRemaining = JackpotAtStart;
    JackpotWon = 0;
    FindCount = 0;
    thirdPaid = false;
}

bool JackPotGame::tick()
{
    if (JackpotCounted >= JackpotAtStart)
        return false;
    ++JackpotCounted;
    --JackpotRemaining;
    return true;
}

void JackPotGame::skipCount()
{
    JackpotCounted = JackpotAtStart;
    JackpotRemaining = 0;
}

int JackPotGame::reveal(int chosen, int luck, core::Random& random)
{
    if (luck == 0)
        return random.next(3);
    // Negative luck maps 0 and 2 to 1, and 1 to 0, so the joker is never under the chosen card.
    if (luck < 0)
        return std::abs(chosen - 1);
    return chosen;
}

int JackPotGame::payTarget() const
{
    if (FindCount < 2)
        return core::addMoney(JackpotWon, JackpotAtStart / 3);
    // At 30000 the targets run 10000, 20000, then 30000; at 0 the third target is 1, so meterAfter
    // falls to MeterFloor.
    return std::max(JackpotAtStart, core::addMoney(JackpotWon, 1));
}

bool JackPotGame::payUnit(int target)
{
    if (JackpotWon >= target)
        return false;
    ++JackpotWon;
    return true;
}

bool JackPotGame::findPaid()
{
    const bool third = FindCount == 2;
    FindCount = std::min(FindCount + 1, 2);
    thirdPaid = third;
    return third;
}

int JackPotGame::meterAfter() const
{
    const long long left = static_cast<long long>(JackpotAtStart) - JackpotWon;
    return left >= MeterFloor ? static_cast<int>(left) : MeterFloor;
}

}  // namespace dealora
