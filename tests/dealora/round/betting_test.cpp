// Bet steps, bonus thresholds, the bonus meter and buying credit.
#include "dealora/round/betting.h"

#include <gtest/gtest.h>

namespace dealora::betting_test {
namespace {

// Checks the pure betting rules against tables of fixed cases: the bet ladder, how the bonus
// threshold follows a bet change, how the bonus meter fills and pays, the credit purchase limit
// and the paytable values per variant. Each case compares every returned field.
TEST(BetSteps, StepDownAndUpFollowTheBetLadder)
{
    struct Case {
        int bet, down, up;
    };
    // Both ends of the ladder hold: a bet of 1 steps down to 1 and a bet of 100 steps up to 100.
    const Case cases[] = {
        {1, 1, 2},    {2, 1, 3},    {4, 3, 5},    {5, 4, 10},   {10, 5, 20},
        {20, 10, 30}, {30, 20, 40}, {40, 30, 50}, {50, 40, 100}, {100, 50, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(betStepDown(c.bet), c.down) << "bet " << c.bet;
        EXPECT_EQ(betStepUp(c.bet), c.up) << "bet " << c.bet;
    }
}

TEST(BetSteps, ThresholdFollowsTheBetOnlyAtItsSteps)
{
    struct Case {
        int newBet;
        bool down;
        int before, after;
    };
    // The threshold moves only when the bet steps up to 40, 50 or 100, or down to 50, 40 or 30.
    // For example, going up to 40 turns 100 into 400, and going down to 30 turns 400 into 100.
    // Other steps, such as up to 30 or down to 20, keep the old threshold.
    const Case cases[] = {
        {40, false, 100, 400},  {50, false, 400, 500},  {100, false, 500, 1000},
        {50, true, 1000, 500},  {40, true, 500, 400},   {30, true, 400, 100},
        {30, false, 100, 100},  {20, true, 100, 100},   {5, false, 100, 100},
        {1, true, 100, 100},    {100, true, 1000, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thresholdAfterBetStep(c.newBet, c.down, c.before), c.after)
            << "to " << c.newBet << (c.down ? " down" : " up");
}

TEST(BonusMeter, FeedsByTheBetAndPaysOnlyAboveTheThreshold)
{
    struct Case {
        int meter, bet, threshold;
        BonusStep expected;
    };
    // For {95, 30, 100}: 95 + 30 = 125 passes 100, so the meter keeps 25 and pays 100, with a
    // jackpot raise of 20 (threshold / 5) and a top prize of 400 (threshold * 4).
    const Case cases[] = {
        {0, 5, 100, {5, false, 0, 0, 0}},
        {95, 5, 100, {100, false, 0, 0, 0}},   // reaching the threshold is not enough
        {99, 2, 100, {1, true, 100, 20, 400}},
        {95, 30, 100, {25, true, 100, 20, 400}},
        {390, 40, 400, {30, true, 400, 80, 1600}},
        {990, 100, 1000, {90, true, 1000, 200, 4000}},
    };
    for (const Case& c : cases) {
        const BonusStep s = feedBonus(c.meter, c.bet, c.threshold);
        EXPECT_EQ(s.meter, c.expected.meter);
        EXPECT_EQ(s.paid, c.expected.paid);
        EXPECT_EQ(s.win, c.expected.win);
        EXPECT_EQ(s.jackpotRaise, c.expected.jackpotRaise);
        EXPECT_EQ(s.topPrize, c.expected.topPrize);
    }
}

TEST(Credit, PurchaseStopsAboveTheLimit)
{
    // A purchase adds 100 and may reach exactly 1000000; any credit above 999900 refuses it.
    EXPECT_EQ(creditAfterPurchase(0), 100);
    EXPECT_EQ(creditAfterPurchase(999900), 1000000);
    EXPECT_EQ(creditAfterPurchase(999901), std::nullopt);
    EXPECT_EQ(creditAfterPurchase(1000000), std::nullopt);
}

TEST(Paytable, ValuesAreBetTimesMultiplierAndJacksLeavesRowTen)
{
    // In Joker Poker, index 9 has a value, while in Jacks or Better index 9 is empty.
    const auto joker = paytableValues(core::Variant::JokerPoker, 100);
    EXPECT_EQ(joker[0], 30000);
    EXPECT_EQ(joker[9], 100);   // hidden, still written
    const auto deuces = paytableValues(core::Variant::DeucesWild, 3);
    EXPECT_EQ(deuces[7], 6);
    EXPECT_EQ(deuces[8], 6);
    const auto jacks = paytableValues(core::Variant::JacksOrBetter, 2);
    EXPECT_EQ(jacks[8], 2);
    EXPECT_FALSE(jacks[9].has_value());
}

}  // namespace
}  // namespace dealora::betting_test
