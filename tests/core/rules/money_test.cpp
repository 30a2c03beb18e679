/*
 * Checks that money arithmetic clamps to the range from zero to core::MoneyLimit. Three functions
 * are covered: addMoney returns the clamped sum, addMoneyTo updates its argument in place, and
 * takeMoney subtracts.
 */
#include "core/rules/money.h"

#include <gtest/gtest.h>

namespace {

struct MoneyCase {
    int amount;
    // A long long, so that a loss larger than any int amount, such as minus the limit minus ten,
    // can still be written.
    long long gain;
    int expected;
};

class AddMoney : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(AddMoney, StopsAtTheLimitAndAtZero)
{
    const MoneyCase c = GetParam();
    EXPECT_EQ(core::addMoney(c.amount, c.gain), c.expected);
    int amount = c.amount;
    // addMoneyTo returns the change actually applied, not the gain asked for: from Max - 5 a gain
    // of 10 returns 5.
    EXPECT_EQ(core::addMoneyTo(amount, c.gain), c.expected - c.amount);
    EXPECT_EQ(amount, c.expected);
}

constexpr int Max = core::MoneyLimit;

INSTANTIATE_TEST_SUITE_P(Cases, AddMoney,
                         ::testing::Values(MoneyCase{100, 25, 125}, MoneyCase{0, 0, 0},
                                           MoneyCase{Max - 5, 10, Max},       // a win at the limit
                                           MoneyCase{Max, 1, Max},            // one unit of a count
                                           MoneyCase{Max, Max, Max},          // two limits never wrap
                                           MoneyCase{Max - 1, 1, Max},
                                           MoneyCase{5, -3, 2}, MoneyCase{5, -10, 0},
                                           MoneyCase{0, -1LL * Max - 10, 0}));

// Each subtraction floors at zero, so 3 minus 100 gives 0 rather than a negative balance.
TEST(TakeMoney, NeverGoesBelowZero)
{
    EXPECT_EQ(core::takeMoney(10, 4), 6);
    EXPECT_EQ(core::takeMoney(10, 10), 0);
    EXPECT_EQ(core::takeMoney(3, 100), 0);
    EXPECT_EQ(core::takeMoney(core::MoneyLimit, core::MoneyLimit), 0);
}

}  // namespace
