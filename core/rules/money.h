#pragma once
// Money arithmetic of both games. Every amount the player sees (credit,
// wins, stakes, bonus meters, the jackpot, totals) is a count of credits
// from 0 up to MoneyLimit, the largest number the labels and the settings
// store hold. Adding never wraps: it stops at the limit; taking away never
// goes below zero.

#include <limits>

namespace core {

constexpr int MoneyLimit = std::numeric_limits<int>::max();

// amount + gain, at most MoneyLimit (a negative gain takes away).
constexpr int addMoney(int amount, long long gain)
{
    const long long sum = static_cast<long long>(amount) + gain;
    if (sum > MoneyLimit)
        return MoneyLimit;
    return sum < 0 ? 0 : static_cast<int>(sum);
}

// amount - cost, never below zero.
constexpr int takeMoney(int amount, long long cost) { return addMoney(amount, -cost); }

// Adds in place and returns what was really added (less than gain at the limit).
constexpr int addMoneyTo(int& amount, long long gain)
{
    const int before = amount;
    amount = addMoney(amount, gain);
    return amount - before;
}

// Counters kept in the settings store (wins, deals, attempts, runs) are
// held the same way: they stop at the largest number the store holds.
constexpr void addCount(int& counter, long long gain = 1) { addMoneyTo(counter, gain); }

// Amounts the tables count one unit at a time (a win into the credit, a
// bonus into the win, a jackpot find): a count of more units than this
// finishes at once, so no stored sum of absurd size keeps the game counting
// for hours.
constexpr long long CountUnitsLimit = 10000;
constexpr bool countsAtOnce(long long units) { return units > CountUnitsLimit; }

}  // namespace core
