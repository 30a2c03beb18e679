// Rounds put together from what the round tells its onlookers: each round
// handed on once, when it is over, with what happened in it; a hand given up
// before its draw is none.
#include "dealora/history/roundrecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace dealora::roundrecorder_test {
namespace {

Hand hand(int first)
{
    return {static_cast<core::CardCode>(first), static_cast<core::CardCode>(first + 1),
            static_cast<core::CardCode>(first + 2), static_cast<core::CardCode>(first + 3),
            static_cast<core::CardCode>(first + 4)};
}

struct Recorded : ::testing::Test {
    std::vector<HandRecord> rounds;
    RoundRecorder recorder{[this](HandRecord r) { rounds.push_back(std::move(r)); }, [] { return std::string("T"); }};

    void deal(int bet = 1) { recorder.handDealt(hand(1), core::Variant::JacksOrBetter, bet, {}); }
    void draw(unsigned held, const std::string& row, int win)
    {
        HeldCards h{};
        for (int i = 0; i < 5; ++i)
            h[static_cast<std::size_t>(i)] = (held >> i) & 1u;
        recorder.holdPlayed(h);
        recorder.handShown(hand(20), row, win);
    }
};

TEST_F(Recorded, ARoundIsHandedOnWhenItIsOverWithAllThatHappened)
{
    deal(2);
    draw(0b00011, "Two Pair", 4);
    EXPECT_TRUE(rounds.empty());
    recorder.additionalGameOver(DoubleUpGame::BigSmall, 8);
    recorder.jackPotOver(500);
    recorder.roundOver(611);
    ASSERT_EQ(rounds.size(), 1u);
    const HandRecord& r = rounds[0];
    EXPECT_EQ(r.time, "T");
    EXPECT_EQ(r.variant, core::Variant::JacksOrBetter);
    EXPECT_EQ(r.bet, 2);
    EXPECT_EQ(r.dealt, hand(1));
    EXPECT_EQ(r.held, 0b00011u);
    EXPECT_EQ(r.drawn, hand(20));
    EXPECT_EQ(r.hand, "Two Pair");
    EXPECT_EQ(r.win, 4);
    EXPECT_EQ(r.additionalGame, "big-small");
    EXPECT_EQ(r.additionalResult, 8);
    EXPECT_EQ(r.jackPot, 500);
    EXPECT_EQ(r.creditAfter, 611);
    // Over once: a second end hands on nothing.
    recorder.roundOver(611);
    EXPECT_EQ(rounds.size(), 1u);
}

TEST_F(Recorded, AHandGivenUpBeforeItsDrawIsNoRound)
{
    deal();
    recorder.handLeft();
    recorder.roundOver(10);
    EXPECT_TRUE(rounds.empty());
    // Nor is anything told outside a round.
    recorder.handShown(hand(1), "", 0);
    recorder.additionalGameOver(DoubleUpGame::RedBlack, 4);
    recorder.roundOver(10);
    EXPECT_TRUE(rounds.empty());
    // The next round starts afresh.
    deal();
    draw(0, "", 0);
    recorder.roundOver(9);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].additionalGame, "");
    EXPECT_EQ(rounds[0].creditAfter, 9);
}

}  // namespace
}  // namespace dealora::roundrecorder_test
