/*
 * Checks the card tables against each other: numeric codes 1..52 with 0 for the joker, two-letter
 * names under either rank order, single-letter rank and suit values, and the picture table that
 * names each code's image. Names are turned into values with cardValueOfName and back into codes
 * with cardCode, so each mapping is checked against the others. The picture table is changed step
 * by step, and each setter's effect is read back through the same indices.
 */
#include "core/rules/cards.h"
#include <set>

#include <gtest/gtest.h>

using namespace core;

TEST(Cards, CodesFollowEachGamesRankOrder)
{
    // In AceFirst each block of 13 codes starts with the ace, so 1 is "AH" and 13 is "KH". In
    // AceLast the block starts with the two, so 1 is "2H" and 13 is "AH". The suit steps every 13
    // codes: 14 opens the second suit.
    struct Case { CardCode code; RankOrder order; const char* name; };
    const Case cases[] = {
        {1, RankOrder::AceFirst, "AH"},  {13, RankOrder::AceFirst, "KH"},
        {14, RankOrder::AceFirst, "AB"}, {10, RankOrder::AceFirst, "1H"},
        {40, RankOrder::AceFirst, "AK"}, {52, RankOrder::AceFirst, "KK"},
        {1, RankOrder::AceLast, "2H"},   {13, RankOrder::AceLast, "AH"},
        {26, RankOrder::AceLast, "AB"},  {39, RankOrder::AceLast, "AV"},
        {0, RankOrder::AceLast, "PP"},   {9, RankOrder::AceLast, "1H"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardName(c.code, c.order), c.name) << c.code;
        // Code 0 is checked by name only, because the rank-and-suit round trip covers the 52
        // ordinary codes.
        if (c.code != 0) {
            const CardValue v = cardValueOfName(c.name);
            EXPECT_EQ(cardCode(v.rank, v.suit, c.order), c.code) << c.name;
        }
    }
}

TEST(Cards, EveryCodeHasADistinctNameAndRoundTrips)
{
    for (RankOrder order : {RankOrder::AceFirst, RankOrder::AceLast}) {
        std::set<std::string> seen;
        for (CardCode c = 1; c <= 52; ++c) {
            const std::string name = cardName(c, order);
            EXPECT_TRUE(seen.insert(name).second) << name;
            const CardValue v = cardValueOfName(name);
            EXPECT_GE(v.rank, 2);
            EXPECT_LE(v.rank, 14);
            // The suit comes from the code alone: code 14 gives (13/13)+1 = 2, and code 52 gives
            // (51/13)+1 = 4.
            EXPECT_EQ(v.suit, (c - 1) / 13 + 1);
            EXPECT_EQ(cardCode(v.rank, v.suit, order), c);
            EXPECT_EQ(cardOfName(name, order), c) << name;
        }
        EXPECT_EQ(cardOfName("PP", order), JokerCode);
        // Empty, too short and too long names, unknown letters, the joker rank with a plain suit,
        // lower case and a spelled-out "10" must each yield no card.
        for (const char* text : {"", "A", "AH2", "AX", "XH", "PH", "ah", "10H"})
            EXPECT_FALSE(cardOfName(text, order)) << text;
    }
}

TEST(Cards, LettersGiveRankAndSuitValues)
{
    EXPECT_EQ(rankValue('1'), 10);
    EXPECT_EQ(rankValue('A'), 14);
    EXPECT_EQ(rankValue('P'), 15);
    EXPECT_EQ(rankValue('X'), 0);
    EXPECT_EQ(suitValue('V'), 3);
    EXPECT_EQ(suitValue('P'), 5);
    EXPECT_EQ(suitValue('?'), 0);
    EXPECT_TRUE(isRedSuit(suitValue('B')));
    EXPECT_FALSE(isRedSuit(suitValue('K')));
    // A picture name has a third character. Rank and suit are read from the first two, so "1B2" is
    // still rank 10 of suit 2.
    const CardValue ten = cardValueOfName("1B2");
    EXPECT_EQ(ten.rank, 10);
    EXPECT_EQ(ten.suit, 2);
    EXPECT_EQ(cardValueOfName("P").rank, 0);   // too short: no card
}

TEST(CardPictureTable, InternalPackOtherPackAndWildDeuces)
{
    // A default table uses pack '2': each card name ends in that digit, and codes 53 and up are
    // backs.
    CardPictureTable t;
    EXPECT_EQ(t[0], "PP2");
    EXPECT_EQ(t[1], "AH2");
    EXPECT_EQ(t[23], "1B2");
    EXPECT_EQ(t[52], "KK2");
    EXPECT_EQ(t[53], "R");
    EXPECT_EQ(t[57], "R4");

    // After this call the deuce at code 28 (suit 3, second in AceFirst) carries the suffix '4',
    // while its neighbour 29 carries the pack digit '0'.
    t.setPack('0', true);
    EXPECT_EQ(t[0], "PP0");
    EXPECT_EQ(t[28], "2V4");
    EXPECT_EQ(t[29], "3V0");

    t.setWildDeuces(false);   // plain names of the pack in use
    EXPECT_EQ(t[2], "2H0");
    EXPECT_EQ(t[41], "2K0");

    t.setPack('2', false);
    t.setWildDeuces(true);
    // With wild deuces on, every deuce's picture ends in '4' whatever the pack digit.
    for (int code : CardPictureTable::DeuceCodes)
        EXPECT_EQ(t[code].back(), '4');
    EXPECT_EQ(t.value(28).rank, 2);   // a wild deuce still reads as a two
    EXPECT_EQ(t[53], "R");            // backs never change
}
