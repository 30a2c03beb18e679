// The find-the-joker bonus without a window.
#include "gridora/bonus/findjoker.h"

#include <gtest/gtest.h>
#include <vector>

namespace gridora::findjoker_test {
namespace {

// Each case pays three finds from what is left, with divisors 3, 2 and 1, so the third find takes
// the rest and the jackpot reaches 0. For example, 10013 pays 3337, then 6676 / 2 = 3338, then
// 3338, and 2 pays 0, then 1, then 1. An emptied jackpot comes back at JackpotFloor, while 12000
// is kept as it is. The pause per counted unit is 30 ms for 799 and 0 for 800.
TEST(FindJoker, AJackpotIsPaidAsAThirdThenHalfTheRestThenTheRest)
{
    struct Case {
        int jackpot;
        std::vector<int> pays;
    };
    for (const Case& c : {Case{10000, {3333, 3333, 3334}}, Case{10013, {3337, 3338, 3338}}, Case{2, {0, 1, 1}}}) {
        int jackpot = c.jackpot;
        std::vector<int> pays;
        for (int divisor = 3; divisor >= 1; --divisor) {
            pays.push_back(jokerPayment(jackpot, divisor));
            jackpot -= pays.back();
        }
        EXPECT_EQ(pays, c.pays) << c.jackpot;
        EXPECT_EQ(jackpot, 0);
        EXPECT_EQ(jackpotAfterBonus(jackpot), JackpotFloor);
    }
    EXPECT_EQ(jackpotAfterBonus(12000), 12000);
    EXPECT_EQ(jokerPaymentPauseMs(799), 30);
    EXPECT_EQ(jokerPaymentPauseMs(800), 0);
}

// Only a scripted draw of 0 finds the joker. The flow tests push 0 for a find for this reason.
TEST(FindJoker, OneChanceInThreeWhereverThePlayerClicks)
{
    core::ScriptedRandom random({0, 1, 2});
    EXPECT_TRUE(jokerFound(random));
    EXPECT_FALSE(jokerFound(random));
    EXPECT_FALSE(jokerFound(random));
}

// On a miss the joker is shown in cell 13, or in 12 when 13 was picked, and the ace fills the cell
// that is left.
TEST(FindJoker, AMissShowsTheJokerInTheMiddleOrOnTheLeft)
{
    struct Case {
        int picked, joker, ace;
    };
    for (const Case c : {Case{12, 13, 14}, Case{13, 12, 14}, Case{14, 13, 12}}) {
        const MissReveal r = missReveal(c.picked);
        EXPECT_EQ(r.jokerCell, c.joker) << c.picked;
        EXPECT_EQ(r.aceCell, c.ace) << c.picked;
    }
}

// From phase 1, five ticks move the joker through 13, 14 and 12 and around again, one cell per
// tick.
TEST(FindJoker, TheShuffleRunsTheJokerRoundTheThreeCells)
{
    int phase = 1;
    std::vector<int> cells;
    for (int tick = 0; tick < 5; ++tick) {
        phase = nextShufflePhase(phase);
        cells.push_back(jokerCellOfPhase(phase));
    }
    EXPECT_EQ(cells, (std::vector<int>{13, 14, 12, 13, 14}));
}

}  // namespace
}  // namespace gridora::findjoker_test
