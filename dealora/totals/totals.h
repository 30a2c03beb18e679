#pragma once
// The money figures of a run as the totals window shows them.

namespace dealora {

struct RunTotals {
    int staked = 0;      // credit set on stake
    int taken = 0;       // credit taken off
    int advantage = 0;   // what the live credit is above the stake
    int loss = 0;        // what it is below
};

// The figures of the snapshot against the live credit and what was taken
// off (0 until the end of the run).
RunTotals runTotals(int credit, int validStaked, int validTaken);

}  // namespace dealora
