/*
 * Looks up win counters by a class's position in CountedCombinations, and takes and restores the
 * money snapshot of RoundState.
 */
#include "roundstate.h"

#include "core/rules/money.h"

#include "betting.h"

#include <algorithm>

namespace dealora {

int Statistics::winsOf(core::HandClass combination) const
{
    const auto it = std::find(CountedCombinations.begin(), CountedCombinations.end(), combination);
    // A class outside CountedCombinations, such as Pair, reads 0 wins and is not counted.
    return it == CountedCombinations.end() ? 0 : wins[it - CountedCombinations.begin()];
}

void Statistics::countWin(core::HandClass combination)
{
    const auto it = std::find(CountedCombinations.begin(), CountedCombinations.end(), combination);
    if (it != CountedCombinations.end())
        core::addCount(wins[it - CountedCombinations.begin()]);
}

// The meter shown is the slot that bonusSlotOf picks for the current threshold.
int RoundState::BonusMeter() const { return BonusSlots[bonusSlotOf(BonusThreshold)]; }

void RoundState::keepValidMoney(bool statisticsEnabled)
{
    // With statistics off, the snapshot is left as it was.
    if (!statisticsEnabled)
        return;
    Money.ValidCredit = Credit;
    Money.ValidStaked = Money.StakedTotal;
    Money.ValidTaken = Money.TakenTotal;
    // The Valid fields are set first so that the copy carries them too.
    ValidCounters = Money;
    ValidJackpot = Jackpot;
}

void RoundState::rollBackToValid()
{
    Money = ValidCounters;
    // The credit is computed by core::takeMoney from the snapshot's credit and its taken amount.
    Credit = core::takeMoney(Money.ValidCredit, Money.ValidTaken);
    Jackpot = ValidJackpot;
}

}  // namespace dealora
