#pragma once
// The figures of the bill: what the player is ahead or behind by against
// the credits put in during this run.

namespace gridora {

struct BillFigures {
    int won = 0;    // "you won": the credit above the credits put in
    int lost = 0;   // "you lost": the credits put in above the credit
};

BillFigures billFigures(int credit, int stakedTotal);

}  // namespace gridora
