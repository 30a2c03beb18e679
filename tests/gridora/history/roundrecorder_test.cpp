// Rounds of the twelve-lines game put together from what the round tells
// its onlookers: handed on once, numbered, when the round is over; a grid
// dealt but never drawn is none.
#include "gridora/history/roundrecorder.h"

#include <gtest/gtest.h>

namespace gridora::roundrecorder_test {
namespace {

// Consecutive codes from first, taken modulo 53 so they stay within 0..52. Different starts give
// grids that differ cell by cell, so dealt and drawn cannot be mistaken for each other.
std::array<int, CellCount> grid(int first)
{
    std::array<int, CellCount> cells{};
    for (int i = 0; i < CellCount; ++i)
        cells[static_cast<std::size_t>(i)] = (first + i) % 53;
    return cells;
}

struct Recorded : ::testing::Test {
    std::vector<RoundRecord> rounds;
    // The first callback collects each round handed on. The clock always answers "T", so the time
    // field can be checked exactly.
    RoundRecorder recorder{[this](RoundRecord r) { rounds.push_back(std::move(r)); }, [] { return std::string("T"); }};
    // Line bets 1 + 1 + 2 + 1 make the total of 5 checked below.
    std::array<int, LineCount> bets{1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1};
};

TEST_F(Recorded, ARoundIsHandedOnWhenItIsOverWithAllThatHappened)
{
    recorder.gridDealt(grid(1), bets);
    recorder.gridDrawn(grid(7), {{1, "Two Pair", 2}, {6, "Flush", 10}}, 12);
    recorder.bonusPaid(RoundWatcher::Bonus::Jacks, 30);
    recorder.bonusPaid(RoundWatcher::Bonus::JackPot, 10000);
    recorder.additionalGameOver("coin", 24);
    // Nothing is handed on before roundOver, however much the round has reported.
    EXPECT_TRUE(rounds.empty());
    recorder.roundOver(140);
    ASSERT_EQ(rounds.size(), 1u);
    const RoundRecord& r = rounds[0];
    EXPECT_EQ(r.round, 1);
    EXPECT_EQ(r.time, "T");
    EXPECT_EQ(r.bets, bets);
    EXPECT_EQ(r.totalBet(), 5);
    EXPECT_EQ(r.dealt, grid(1));
    EXPECT_EQ(r.drawn, grid(7));
    ASSERT_EQ(r.linesWon.size(), 2u);
    EXPECT_EQ(r.linesWon[1], (LineWin{6, "Flush", 10}));
    EXPECT_EQ(r.win, 12);
    EXPECT_EQ(r.jacksBonus, 30);
    // No four-of-a-kind bonus was reported, so that field keeps 0 while the other bonuses are
    // filled.
    EXPECT_EQ(r.fourKindBonus, 0);
    EXPECT_EQ(r.jackPot, 10000);
    EXPECT_EQ(r.additionalGame, "coin");
    EXPECT_EQ(r.additionalResult, 24);
    EXPECT_EQ(r.creditAfter, 140);
    // A second roundOver without a new deal hands on nothing: each round goes out once.
    recorder.roundOver(140);
    EXPECT_EQ(rounds.size(), 1u);
}

TEST_F(Recorded, AGridNeverDrawnIsNoRoundAndTheNextIsNumberedOn)
{
    recorder.gridDealt(grid(1), bets);
    // A deal with no draw before roundOver makes no round and uses up no number: the next drawn
    // round is still numbered 1.
    recorder.roundOver(100);
    EXPECT_TRUE(rounds.empty());
    recorder.gridDealt(grid(2), bets);
    recorder.gridDrawn(grid(3), {}, 0);
    recorder.roundOver(96);
    recorder.gridDealt(grid(4), bets);
    recorder.gridDrawn(grid(5), {}, 0);
    recorder.roundOver(92);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].round, 1);
    EXPECT_EQ(rounds[1].round, 2);
    // The second round handed on holds the third deal's grid, not an earlier one.
    EXPECT_EQ(rounds[1].dealt, grid(4));
    // No additional game was reported for this round, so its name stays empty.
    EXPECT_EQ(rounds[1].additionalGame, "");
}

}  // namespace
}  // namespace gridora::roundrecorder_test
