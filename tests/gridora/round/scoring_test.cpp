// Line scoring, hold marks and the bonus meters.
#include "gridora/round/dealing.h"
#include "gridora_testing.h"
#include "gridora/round/scoring.h"

#include <gtest/gtest.h>

namespace gridora::scoring_test {
namespace {

using testing::gridOf;
using testing::NothingGrid;

// The fixture's bets, eval state and meters persist across score() calls within one test, so meter
// and bonus changes accumulate unless a test resets them.
struct Scoring : ::testing::Test {
    LineBets bets;
    core::EvalState eval;
    BonusMeters meters;

    // Phase 1 is the preview, which marks holds and feeds no meter, and phase 2 is the final
    // scoring, which feeds the meters and marks nothing.
    ScoringResult score(Grid& grid, int phase) { return scoreAllLines(grid, bets, phase, eval, meters); }
    void betAll(int b) { bets.LineBet.fill(b); }
};

Grid showcase()
{
    Grid g;
    // showcaseCards gives a fixed grid whose twelve lines score the known hands listed below.
    g.GridCards = showcaseCards();
    return g;
}

TEST_F(Scoring, ShowcaseGridPaysEveryLineItsHand)
{
    betAll(1);
    Grid grid = showcase();
    const ScoringResult r = score(grid, 2);
    struct Expect {
        const char* caption;
        int win;
    };
    const Expect expected[12] = {
        {"Royal Flush", 150},   {"Royal Flush", 150}, {"Royal Flush", 150}, {"Royal Flush", 150},
        {"Straight Flush", 80}, {"4 of a kind", 40},  {"4 of a kind", 40},  {"4 of a kind", 40},
        {"4 of a kind", 40},    {"5 of a kind", 300}, {"Straight", 7},      {"-", 0},
    };
    for (int line = 1; line <= 12; ++line) {
        SCOPED_TRACE(line);
        EXPECT_STREQ(r.lines[line - 1].caption, expected[line - 1].caption);
        EXPECT_EQ(r.lines[line - 1].win, expected[line - 1].win);
        // A paying line shows red, and in the final scoring a line that pays nothing is hidden.
        EXPECT_EQ(r.lines[line - 1].marker, expected[line - 1].win ? MarkerLook::Red : MarkerLook::Hidden);
    }
    // With a bet of 1 on every line: 4×150 + 80 + 4×40 + 300 + 7 = 1147.
    EXPECT_EQ(r.total, 1147);
    EXPECT_TRUE(r.fiveKind);
    // Four four-of-a-kind lines at 40 each feed 160 into the bonus.
    EXPECT_EQ(meters.FourKindBonus, 4 * 40);
    // The meter moves by 10 per scoring, not per feeding line.
    EXPECT_EQ(meters.FourKindMeter, 10);   // four lines fed it, it moves once
}

// Line 12 is paid with its own bet (the box at the bottom left), not line 11's.
TEST_F(Scoring, EachLinePaysWithItsOwnBet)
{
    bets.LineBet[10] = 5;   // line 11
    bets.LineBet[11] = 2;   // line 12
    Grid grid = gridOf("AH 6H QH 1B 7H "
                       "3H 2H 5H JH JK "
                       "JV 3K 8H 4H KB "
                       "5B 1H 2B QK 9H "
                       "KH 7B 1K 9K 5V");
    const ScoringResult r = score(grid, 2);
    EXPECT_STREQ(r.lines[11].caption, "Flush");
    EXPECT_EQ(r.lines[11].win, 18);
    EXPECT_EQ(r.lines[10].win, 0);
    EXPECT_EQ(r.total, 18);
}

// The preview names the hands, shows what they would pay, marks the cards
// worth holding (on every line that marks them) and pays nothing.
TEST_F(Scoring, FirstScoringPreviewsAndMarks)
{
    betAll(2);
    Grid grid = gridOf("AH AB 6V 6K 2K "   // two pairs
                       "3H 2H 5H 7K JK "
                       "4V 3K 8H 4H KB "   // a pair of fours
                       "8V 1H 2B QK 9H "
                       "6B 7B 1K 9V 5V");
    const ScoringResult r = score(grid, 1);
    EXPECT_STREQ(r.lines[0].caption, "Two Pairs");
    // Two Pairs at bet 2 shows 6, so 3 per unit; the preview reports the win and the total but
    // feeds no meter.
    EXPECT_EQ(r.lines[0].win, 6);
    EXPECT_EQ(r.lines[0].marker, MarkerLook::Red);
    EXPECT_STREQ(r.lines[2].caption, "-");
    // The pair of fours pays nothing, yet its line is grey because its cards are marked for
    // holding.
    EXPECT_EQ(r.lines[2].marker, MarkerLook::Grey);
    EXPECT_EQ(r.total, 6);
    for (int cell = 1; cell <= 25; ++cell) {
        // Cells 1 to 4 are row 1's two pairs and cells 11 and 14 are the fours of row 3; cell 5
        // stays unmarked.
        const bool held = cell == 1 || cell == 2 || cell == 3 || cell == 4 || cell == 11 || cell == 14;
        EXPECT_EQ(grid.hold(cell), held) << "cell " << cell;
    }
    EXPECT_EQ(meters.JacksBonus, 0);
    EXPECT_EQ(meters.JacksMeter, 0);
}

TEST_F(Scoring, FourCardDrawsShowGreyOnlyInThePreview)
{
    // Row 1: four hearts; row 2: 5-6-7-8 and a king.
    Grid grid = gridOf("AH 6H QH 1H 2K "
                       "5B 6K 7V 8B 3V "
                       "JV 3K 8H 4H KB "
                       "5H 1B 2B QK 9H "
                       "6B 7B 1K 9K 5V");
    // The preview runs on a copy, so the hold marks it sets never reach the grid given to the
    // final scoring.
    Grid preview = grid;
    const ScoringResult first = score(preview, 1);
    EXPECT_EQ(first.lines[0].marker, MarkerLook::Grey);
    EXPECT_EQ(first.lines[1].marker, MarkerLook::Grey);
    // A four-card draw holds its four cards and leaves the fifth, cell 5 in row 1 and cell 10 in
    // row 2.
    EXPECT_TRUE(preview.hold(1) && preview.hold(4) && !preview.hold(5));
    EXPECT_TRUE(preview.hold(6) && preview.hold(9) && !preview.hold(10));
    const ScoringResult final = score(grid, 2);
    EXPECT_EQ(final.lines[0].marker, MarkerLook::Hidden);
    EXPECT_EQ(final.lines[1].marker, MarkerLook::Hidden);
    EXPECT_FALSE(grid.hold(1));   // the final scoring marks nothing
}

// A five of a kind raises the flag already in the preview.
TEST_F(Scoring, FiveOfAKindIsNoticedInThePreview)
{
    Grid grid = showcase();
    EXPECT_TRUE(score(grid, 1).fiveKind);
    Grid none = gridOf(NothingGrid);
    EXPECT_FALSE(score(none, 1).fiveKind);
}

TEST_F(Scoring, JacksBonusTakesEveryHighPairLineButMovesOnce)
{
    bets.LineBet[0] = 3;   // row 1: queens
    bets.LineBet[2] = 4;   // row 3: queens
    Grid grid = gridOf("QH QB 6V 8K 2K "
                       "3H 2H 5H 7K JK "
                       "QV QK 9H 4H KB "
                       "5B 1H 2B 3B 9B "
                       "6B 7B 1K 9K 5V");
    score(grid, 2);
    // Each queen line feeds its own bet, 3 + 4 = 7, but the meter moves only once by 10.
    EXPECT_EQ(meters.JacksBonus, 7);
    EXPECT_EQ(meters.JacksMeter, 10);
    EXPECT_FALSE(eval.JacksFlag);
}

// A low pair feeds the jacks bonus only when the flag was left raised by an
// earlier evaluation; the first feeding lowers it.
TEST_F(Scoring, PairOfTensFeedsOnlyOnAFlagLeftRaised)
{
    bets.LineBet[0] = 5;
    const char* tens = "1H 1B 6V 8K 2K "
                       "3H 2H 5H 7K JK "
                       "JV 3K 8H 4H KB "
                       "5B AH 2B QK 9H "
                       "6B 7B AK 9K 5V";
    // Each pass starts from fresh eval and meter state; only the raised flag lets the bet of 5 and
    // one meter step through.
    for (bool raised : {false, true}) {
        SCOPED_TRACE(raised);
        eval = {};
        meters = {};
        eval.JacksFlag = raised;
        Grid grid = gridOf(tens);
        score(grid, 2);
        EXPECT_EQ(meters.JacksBonus, raised ? 5 : 0);
        EXPECT_EQ(meters.JacksMeter, raised ? 10 : 0);
        EXPECT_FALSE(eval.JacksFlag);
    }
}

TEST_F(Scoring, FourOfAKindWithNoBetStillMovesItsMeter)
{
    Grid grid = gridOf("9H 9B 9V 9K 2K "
                       "3H 2H 5H 7K JK "
                       "JV 3K 8H 4H KB "
                       "5B 1H 2B QK AH "
                       "6B 7B 1K AK 5V");
    score(grid, 2);
    EXPECT_EQ(meters.FourKindBonus, 0);
    EXPECT_EQ(meters.FourKindMeter, 10);
    Grid again = grid;
    score(again, 1);   // the preview never feeds
    EXPECT_EQ(meters.FourKindMeter, 10);
}

TEST(BonusMeters, PayOnTheEleventhFeedingScoringAndWrapAtEightBits)
{
    BonusMeters m;
    core::EvalState eval;
    // Each scoring feeds twice and moves the meter once by 10. After 10 scorings the meter stands
    // at 100, which is not due; after the 11th it is 110, which is due. The bonus then holds 11 ×
    // 2 = 22.
    for (int scoring = 1; scoring <= 11; ++scoring) {
        m.AddToBonus(BonusMeters::Kind::Jacks, 1, eval);
        m.AddToBonus(BonusMeters::Kind::Jacks, 1, eval);
        m.moveMeters();
        EXPECT_EQ(m.jacksDue(), scoring == 11) << "scoring " << scoring;
    }
    EXPECT_EQ(m.JacksMeter, 110);
    EXPECT_EQ(m.JacksBonus, 22);
    // 250 + 10 = 260 wraps modulo 256 to 4, and a bet of 2 feeds 80, which is 40 per unit.
    m.FourKindMeter = 250;
    m.AddToBonus(BonusMeters::Kind::FourKind, 2, eval);
    m.moveMeters();
    EXPECT_EQ(m.FourKindMeter, 4);
    EXPECT_EQ(m.FourKindBonus, 80);
}

TEST(BonusPayouts, WinTheBonusAndGrowTheJackpotByHalfRoundedUp)
{
    using K = BonusMeters::Kind;
    struct Case {
        int amount;
        K kind;
        int winUnits, winPause, jackpotUnits, jackpotPause;
    };
    // The jackpot grows by the amount halved and rounded up (25→13, 801→401), and an amount of 0
    // still grows it by 1. In these rows a jacks win pauses 30 ms up to 800 units and 0 above, a
    // four-of-a-kind win pauses 0, and the jackpot pauses 30 ms until its units exceed 800.
    const Case cases[] = {
        {25, K::Jacks, 25, 30, 13, 30},       {24, K::Jacks, 24, 30, 12, 30},
        {0, K::Jacks, 0, 30, 1, 30},          {1, K::Jacks, 1, 30, 1, 30},
        {800, K::Jacks, 800, 30, 400, 30},    {801, K::Jacks, 801, 0, 401, 30},
        {1600, K::FourKind, 1600, 0, 800, 30}, {1601, K::FourKind, 1601, 0, 801, 0},
        {25, K::FourKind, 25, 0, 13, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const BonusPayout p = bonusPayout(c.amount, c.kind);
        EXPECT_EQ(p.winUnits, c.winUnits);
        EXPECT_EQ(p.winPauseMs, c.winPause);
        EXPECT_EQ(p.jackpotUnits, c.jackpotUnits);
        EXPECT_EQ(p.jackpotPauseMs, c.jackpotPause);
    }
}

}  // namespace
}  // namespace gridora::scoring_test
