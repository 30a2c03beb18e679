/*
 * Checks the paytable data of each variant. It covers the multiplier of each of the ten rows, the
 * row a hand class lands in, the row captions and the flags for row ten. It also covers the
 * multipliers and caption of a Gridora line. Every expectation is a fixed number or string.
 */
#include "core/rules/paytables.h"
#include "handclassprint.h"

#include <gtest/gtest.h>

using namespace core;
using enum HandClass;

TEST(Paytables, MultipliersOfEachVariant)
{
    // Rows are indexed from zero here, but a failure reports them counted from one.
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
    // Rows 8 and 9 of Deuces Wild both have multiplier 2, so at bet 3 each pays 6.
    EXPECT_EQ(3 * payRows(Variant::DeucesWild)[8].multiplier, 6);
}

TEST(Paytables, RowOfEachCombination)
{
    // The row is counted from one, and 0 means the combination pays nothing in that variant. The
    // jacks flag matters for a Pair: in Jacks or Better it gives row 9 with the flag and 0
    // without.
    struct Case { Variant v; HandClass comb; bool jacks; int row; };
    const Case cases[] = {
        {Variant::JokerPoker, FiveOfAKind, false, 1},    {Variant::JokerPoker, RoyalFlush, false, 2},
        {Variant::JokerPoker, TwoPairs, false, 9},       {Variant::JokerPoker, Pair, false, 0},
        {Variant::JokerPoker, WildRoyalFlush, false, 0}, {Variant::JacksOrBetter, RoyalFlush, false, 1},
        {Variant::JacksOrBetter, Pair, true, 9},         {Variant::JacksOrBetter, Pair, false, 0},
        {Variant::JacksOrBetter, FiveOfAKind, false, 0}, {Variant::DeucesWild, FourDeuces, false, 2},
        {Variant::DeucesWild, WildRoyalFlush, false, 3}, {Variant::DeucesWild, FiveOfAKind, false, 4},
        {Variant::DeucesWild, ThreeOfAKind, false, 10},  {Variant::DeucesWild, TwoPairs, false, 0},
        {Variant::DeucesWild, Nothing, false, 0},        {Variant::DeucesWild, Pair, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowOfCombination(c.v, c.comb, c.jacks), c.row) << int(c.v) << ' ' << handLetter(c.comb);
}

TEST(Paytables, CaptionsAndRow10)
{
    EXPECT_STREQ(payRows(Variant::DeucesWild)[0].caption, "Royal Flush (Natural)");
    EXPECT_STREQ(payRows(Variant::DeucesWild)[9].caption, "3 of a Kind");
    EXPECT_STREQ(designCaptions()[9], "Jacks or Better...");
    // Visible and written are separate flags: Joker Poker's row ten is written but not visible,
    // while Deuces Wild's is visible.
    EXPECT_TRUE(row10Visible(Variant::DeucesWild));
    EXPECT_FALSE(row10Visible(Variant::JokerPoker));
    EXPECT_TRUE(row10Written(Variant::JokerPoker));
    EXPECT_FALSE(row10Written(Variant::JacksOrBetter));
    // A wild royal flush is announced with the plain royal flush caption, and Nothing has an empty
    // announcement.
    EXPECT_EQ(announcementCaption(WildRoyalFlush), "Royal Flush...");
    EXPECT_EQ(announcementCaption(TwoPairs), "Two pairs...");
    EXPECT_EQ(announcementCaption(Nothing), "");
    // The 300 multiplier of row one, times a bet of 100, gives 30000.
    EXPECT_EQ(100 * payRows(Variant::JokerPoker)[0].multiplier, 30000);   // top prize at bet 100
}

TEST(Paytables, GridoraLinePaytable)
{
    // On a Gridora line, a Pair and both draws pay 0, while Two Pairs and better carry the same
    // multipliers as the Joker Poker rows.
    const std::pair<HandClass, int> cases[] = {
        {FiveOfAKind, 300}, {RoyalFlush, 150}, {StraightFlush, 80}, {FourOfAKind, 40}, {FullHouse, 12},
        {Flush, 9},         {Straight, 7},     {ThreeOfAKind, 5},   {TwoPairs, 3},     {Pair, 0},
        {SuitDraw, 0},      {SequenceDraw, 0}, {Nothing, 0}};
    for (auto [comb, mult] : cases)
        EXPECT_EQ(lineMultiplier(comb), mult) << handLetter(comb);
    EXPECT_STREQ(lineCaption(TwoPairs), "Two Pairs");
}
