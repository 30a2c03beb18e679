/*
 * Checks two number sources. SystemRandom draws in the range from zero to n - 1 and can be
 * reseeded. ScriptedRandom replays its listed numbers reduced modulo n, then falls back to other
 * draws in range and counts its reseeds.
 */
#include "core/rules/random.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Random, SystemDrawsStayInRangeAndCoverIt)
{
    SystemRandom r;
    std::array<int, 53> seen{};
    // There are 20000 draws over 53 values, with a reseed every 1000 draws, so the range check
    // also covers draws made after a reseed.
    for (int i = 0; i < 20000; ++i) {
        const int v = r.next(53);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 53);
        ++seen[v];
        if (i % 1000 == 0)
            r.reseed();
    }
    for (int count : seen)
        EXPECT_GT(count, 200);   // about 377 each
    EXPECT_EQ(r.next(1), 0);
}

TEST(Random, TwoGeneratorsMadeAtOnceDoNotRepeatEachOther)
{
    SystemRandom a, b;
    a.reseed();
    b.reseed();
    int same = 0;
    for (int i = 0; i < 20; ++i)
        same += a.next(1000000) == b.next(1000000);
    // Two separately seeded generators should rarely agree on a draw out of a million; fewer than
    // 3 matches in 20 are allowed.
    EXPECT_LT(same, 3);
}

TEST(Random, ScriptedHandsOutItsNumbersThenFallsBack)
{
    ScriptedRandom r({5, 60, -1});
    EXPECT_EQ(r.next(53), 5);
    EXPECT_EQ(r.next(53), 7);    // taken modulo n
    // The listed -1 comes out as 52, so a negative number is wrapped into the range rather than
    // left negative.
    EXPECT_EQ(r.next(53), 52);
    EXPECT_TRUE(r.exhausted());
    const int v = r.next(10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    r.reseed();
    EXPECT_EQ(r.reseedCount(), 1);
}
