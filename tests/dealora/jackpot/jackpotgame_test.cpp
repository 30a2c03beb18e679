// The rules of the Jack Pot game: thirds, the floor of the meter, the luck.
#include "dealora/jackpot/jackpotgame.h"

#include <gtest/gtest.h>

namespace dealora::jackpotgame_test {
namespace {

// Pays units toward the find's target until payUnit refuses another, closes the find, and returns
// what that find added to JackpotWon.
int payFind(JackPotGame& g)
{
    const int before = g.JackpotWon;
    const int target = g.payTarget();
    while (g.payUnit(target)) {
    }
    g.findPaid();
    return g.JackpotWon - before;
}

TEST(JackPotGame, ThreeFindsPayThirdsAndTheRest)
{
    JackPotGame g;
    g.open(10000);
    // A meter of 10000 pays thirds: 3333, 3333, then the rest, 3334, so the three finds add up to
    // the whole 10000.
    EXPECT_EQ(payFind(g), 3333);
    EXPECT_EQ(payFind(g), 3333);
    EXPECT_EQ(payFind(g), 3334);
    EXPECT_TRUE(g.thirdPaid);
    EXPECT_EQ(g.meterAfter(), JackPotGame::MeterFloor);
}

TEST(JackPotGame, TheMeterNeverFallsBelowTheFloor)
{
    struct Case {
        int meter, finds, won, after;
    };
    // With 30000, one find pays a third, 10000, and leaves 20000; with 10000, the 6667 left is
    // raised to 10000, as is an untouched 4000.
    const Case cases[] = {{10000, 0, 0, 10000}, {10000, 1, 3333, 10000}, {30000, 1, 10000, 20000}, {4000, 0, 0, 10000}};
    for (const Case& c : cases) {
        JackPotGame g;
        g.open(c.meter);
        for (int i = 0; i < c.finds; ++i)
            payFind(g);
        EXPECT_EQ(g.JackpotWon, c.won);
        EXPECT_EQ(g.meterAfter(), c.after) << c.meter << " after " << c.finds;
    }
}

TEST(JackPotGame, TheCountUpGoesUnitByUnitOrSkipsToTheEnd)
{
    JackPotGame g;
    g.open(3);
    // With 3 to count, one tick moves a single unit; skipCount then sets the rest counted at once.
    EXPECT_TRUE(g.tick());
    EXPECT_EQ(g.JackpotCounted, 1);
    EXPECT_EQ(g.JackpotRemaining, 2);
    g.skipCount();
    EXPECT_FALSE(g.counting());
    EXPECT_EQ(g.JackpotRemaining, 0);
    EXPECT_FALSE(g.tick());
}

TEST(JackPotGame, LuckDecidesWhereTheJokerLies)
{
    core::ScriptedRandom random;
    for (int chosen = 0; chosen < 3; ++chosen) {
        // A luck of 5 puts the joker under the chosen card and -5 elsewhere; at 0 the scripted
        // draw decides, here card 2.
        EXPECT_EQ(JackPotGame::reveal(chosen, 5, random), chosen);
        EXPECT_NE(JackPotGame::reveal(chosen, -5, random), chosen);
    }
    core::ScriptedRandom scripted({2});
    EXPECT_EQ(JackPotGame::reveal(0, 0, scripted), 2);
}

}  // namespace
}  // namespace dealora::jackpotgame_test
