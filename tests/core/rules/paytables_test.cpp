#include "core/rules/paytables.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Paytables, MultipliersOfEachVariant)
{
    struct Case { Variant v; std::array<int, 10> mult; };
    const Case cases[] = {
        {Variant::JokerPoker, {300, 150, 80, 40, 12, 9, 7, 5, 3, 1}},
        {Variant::JacksOrBetter, {250, 50, 25, 8, 5, 4, 3, 2, 1, 0}},
        {Variant::DeucesWild, {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    };
    for (const auto& c : cases)
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(payRows(c.v)[row].multiplier, c.mult[row]) << int(c.v) << " row " << row + 1;
    // Deuces Wild at bet 3: rows 8 and 9 both pay 6.
    EXPECT_EQ(3 * payRows(Variant::DeucesWild)[7].multiplier, 6);
    EXPECT_EQ(3 * payRows(Variant::DeucesWild)[8].multiplier, 6);
}

TEST(Paytables, RowOfEachCombination)
{
    struct Case { Variant v; char comb; bool jacks; int row; };
    const Case cases[] = {
        {Variant::JokerPoker, 'p', false, 1},   {Variant::JokerPoker, 'r', false, 2},
        {Variant::JokerPoker, 'd', false, 9},   {Variant::JokerPoker, 'w', false, 0},
        {Variant::JokerPoker, 'y', false, 0},   {Variant::JacksOrBetter, 'r', false, 1},
        {Variant::JacksOrBetter, 'w', true, 9}, {Variant::JacksOrBetter, 'w', false, 0},
        {Variant::JacksOrBetter, 'p', false, 0}, {Variant::DeucesWild, 'u', false, 2},
        {Variant::DeucesWild, 'y', false, 3},   {Variant::DeucesWild, 'p', false, 4},
        {Variant::DeucesWild, 't', false, 10},  {Variant::DeucesWild, 'd', false, 0},
        {Variant::DeucesWild, 'x', false, 0},   {Variant::DeucesWild, 'w', true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowOfCombination(c.v, c.comb, c.jacks), c.row) << int(c.v) << ' ' << c.comb;
}

TEST(Paytables, CaptionsAndRow10)
{
    EXPECT_STREQ(payRows(Variant::DeucesWild)[0].caption, "Royal Flush (Natural)");
    EXPECT_STREQ(payRows(Variant::DeucesWild)[9].caption, "3 of a Kind");
    EXPECT_STREQ(designCaptions()[9], "Jacks or Better...");
    EXPECT_TRUE(row10Visible(Variant::DeucesWild));
    EXPECT_FALSE(row10Visible(Variant::JokerPoker));
    EXPECT_TRUE(row10Written(Variant::JokerPoker));
    EXPECT_FALSE(row10Written(Variant::JacksOrBetter));
    EXPECT_EQ(announcementCaption('y'), "Royal Flush...");
    EXPECT_EQ(announcementCaption('d'), "Two pairs...");
    EXPECT_EQ(announcementCaption('x'), "");
    EXPECT_EQ(100 * payRows(Variant::JokerPoker)[0].multiplier, 30000);   // top prize at bet 100
}

TEST(Paytables, GridoraLinePaytable)
{
    const std::pair<char, int> cases[] = {{'p', 300}, {'r', 150}, {'q', 80}, {'k', 40}, {'h', 12},
                                          {'f', 9},   {'s', 7},   {'t', 5},  {'d', 3},  {'w', 0},
                                          {'m', 0},   {'l', 0},   {'x', 0}};
    for (auto [comb, mult] : cases)
        EXPECT_EQ(lineMultiplier(comb), mult) << comb;
    EXPECT_STREQ(lineCaption('d'), "Two Pairs");
}
