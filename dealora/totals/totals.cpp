#include "totals.h"

#include "core/rules/money.h"

namespace dealora {

RunTotals runTotals(int credit, int validStaked, int validTaken)
{
    RunTotals t;
    t.staked = validStaked;
    t.taken = validTaken;
    t.advantage = core::takeMoney(credit, validStaked);
    t.loss = core::takeMoney(validStaked, credit);
    return t;
}

}  // namespace dealora
