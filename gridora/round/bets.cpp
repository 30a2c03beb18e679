/*
 * Changes the twelve line bets in place and books bought credit. Every change tests its bound
 * before moving, so no bet leaves 0..99.
 */
#include "bets.h"

#include "core/rules/money.h"

#include <numeric>

namespace gridora {

// The stake of a round: the sum over all twelve lines.
int LineBets::total() const { return std::accumulate(LineBet.begin(), LineBet.end(), 0); }

void LineBets::raiseAll(bool rightClick)
{
    for (int& b : LineBet) {
        if (rightClick) {
            if (b < 89)
                b += 10;
        } else if (b < MaxLineBet) {
            b += 1;
        }
    }
}

void LineBets::lowerAll(bool rightClick)
{
    for (int& b : LineBet) {
        if (rightClick) {
            if (b >= 10)
                b -= 10;
        } else if (b > 0) {
            b -= 1;
        }
    }
}

void LineBets::raiseLine(int line)
{
    // at() throws std::out_of_range for a line outside 1..LineCount.
    int& b = LineBet.at(line - 1);
    if (b < MaxLineBet)
        ++b;
}

void LineBets::lowerLine(int line)
{
    int& b = LineBet.at(line - 1);
    if (b > 0)
        --b;
}

int CreditBook::addCredit(bool rightClick)
{
    const int step = rightClick ? 1000 : 100;
    const int cap = rightClick ? 999000 : 999900;
    int added = 0;
    // Starting from a multiple of 100, a left click stops at exactly 999900: 999800 + 100 is still
    // booked, 999900 takes nothing more.
    if (Credit < cap)
        added = core::addMoneyTo(Credit, step);
    core::addMoneyTo(StakedTotal, step);
    return added;
}

}  // namespace gridora
