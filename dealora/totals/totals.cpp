#include "totals.h"

#include "core/rules/money.h"

namespace dealora {

RunTotals runTotals(int credit, int validStaked, int validTaken)
{
    RunTotals t;
    t.staked = validStaked;
    t.taken = validTaken;
    // At the end the credit has been taken off: it counts as the player's.
    const int has = core::addMoney(credit, validTaken);
    t.advantage = core::takeMoney(has, validStaked);
    t.loss = core::takeMoney(validStaked, has);
    return t;
}

}  // namespace dealora
