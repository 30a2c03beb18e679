// The arithmetic and decisions of the additional games, without a window.
#include "dealora/doubleup/bigsmall.h"
#include "dealora/doubleup/redblack.h"
#include "dealora/doubleup/roulette.h"
#include "dealora/doubleup/series.h"
#include "dealora/round/betting.h"
#include "tests/dealora/tabledriver.h"

#include "core/rules/money.h"

#include <gtest/gtest.h>

namespace dealora::doubleup::doubleup_rules_test {
namespace {

using dealora::testing::card;

// Each raise feeds the next: stages 6 down to 3 take the amount from the previous step, with i
// walking the expected raises in step.
TEST(Roulette, FiveSurvivedPullsClimbToTheTopPrize)
{
    struct Case {
        int win;
        std::array<int, 4> raises;
        int top;
    };
    // For a win of 100 the chain runs 100, 118, 157, 314, 942 and the top is 6594; for a win of 1
    // it runs 1, 2, 3, 6, 18 with a top of 126.
    const Case cases[] = {{100, {118, 157, 314, 942}, 6594}, {1, {2, 3, 6, 18}, 126}};
    for (const Case& c : cases) {
        const int top = Roulette::topPrize(c.win);
        EXPECT_EQ(top, c.top);
        int amount = c.win;
        for (int stage = 6, i = 0; stage >= 3; --stage, ++i) {
            amount = Roulette::raise(stage, amount, top);
            EXPECT_EQ(amount, c.raises[i]) << "win " << c.win << " stage " << stage;
        }
        // The fifth raise, at stage 2, lands exactly on the top prize whatever the amount before
        // it.
        EXPECT_EQ(Roulette::raise(2, amount, top), top);
    }
    // Near the limit of money nothing wraps.
    EXPECT_EQ(Roulette::topPrize(core::MoneyLimit), core::MoneyLimit);
    // Doubling half the money limit is expected to give exactly core::MoneyLimit, not a wrapped
    // negative value, even when the top passed is 0.
    EXPECT_EQ(Roulette::raise(3, core::MoneyLimit / 2, 0), core::MoneyLimit);
}

TEST(Roulette, ChambersSurviveBelowTheLoadedCount)
{
    // With six loaded, rolls 0 to 5 all survive; with two loaded, roll 1 survives and roll 2 does
    // not.
    for (int roll = 0; roll < 6; ++roll)
        EXPECT_TRUE(Roulette::survives(roll, 6));   // the first pull always survives
    EXPECT_TRUE(Roulette::survives(1, 2));
    EXPECT_FALSE(Roulette::survives(2, 2));
}

TEST(Series, HalvesTruncateAndANothingFinishes)
{
    struct Case {
        int stake, top;
        Half half;
    };
    // The cases are stake, top, then the expected stake, top and credited amount. 7 keeps 3 and
    // credits 3, so the odd unit goes. 1 keeps and credits 0. A stake of 0 leaves the top at 300.
    // A top of 301 truncates to 150.
    const Case cases[] = {{7, 300, {3, 150, 3}}, {1, 300, {0, 150, 0}}, {0, 300, {0, 300, 0}}, {384, 301, {192, 150, 192}}};
    for (const Case& c : cases) {
        const Half h = takeHalf(c.stake, c.top);
        EXPECT_EQ(h.stake, c.half.stake) << c.stake;
        EXPECT_EQ(h.topPrize, c.half.topPrize) << c.stake;
        EXPECT_EQ(h.credited, c.half.credited) << c.stake;
    }
}

// "Always seven": a hand of stage 5 or more climbs seven steps to 128 times
// itself; a higher hand is at the top at once, with what its own row pays in
// the variant played, in Red-Black and Big-Small alike (a bonus payout has
// no row and keeps its top prize). Neither is ever below the hand's value.
TEST(Series, AlwaysSevenClimbsFromFiveOrJumpsToTheTop)
{
    struct Case {
        const char* what;
        int stage, win;
        std::optional<int> own;
        SeriesStart start;
    };
    const Case cases[] = {
        {"two pairs, Joker Poker", 9, 3, 3, {9, 384}},
        {"full house climbs seven", 5, 7, 7, {9, 896}},
        {"four of a kind, Joker Poker", 4, 40, 40, {1, 40}},
        {"four kings at bet 3, Jacks or Better", 4, 75, 75, {1, 75}},
        {"four deuces, Deuces Wild", 2, 200, 200, {1, 200}},
        {"natural royal, Deuces Wild", 1, 250, 250, {1, 250}},
        {"five of a kind, Deuces Wild: its own row, not row 1", 4, 15, 15, {1, 15}},
        {"a bonus payout keeps its top prize", 4, 100, std::nullopt, {1, 777}},
    };
    for (const Case& c : cases) {
        // Worked numbers: two pairs at stage 9 with win 3 start at stage 9 with top 3 × 128 = 384.
        // A full house at stage 5 with win 7 starts at stage 9 with 896. Stage 4 and below start
        // at stage 1 with their own row, or with the passed 777 when own is empty.
        const SeriesStart s = alwaysSeven(c.stage, c.win, 777, c.own);
        EXPECT_EQ(s.stage, c.start.stage) << c.what;
        EXPECT_EQ(s.topPrize, c.start.topPrize) << c.what;
    }
    // The larger of top and own value wins, and an empty own value leaves the top.
    EXPECT_EQ(atLeastOwnValue(300, 750), 750);
    EXPECT_EQ(atLeastOwnValue(300, std::nullopt), 300);
    // The top of Big-Small: a royal flush its own row, any other hand the top prize.
    EXPECT_EQ(bigSmallTopWin(core::HandClass::RoyalFlush, 250, 250), 250);
    // A royal flush takes its own row even when that is below the top (150 against 300). Four
    // deuces take the top (250) over their row (200).
    EXPECT_EQ(bigSmallTopWin(core::HandClass::RoyalFlush, 300, 150), 150);
    EXPECT_EQ(bigSmallTopWin(core::HandClass::FourDeuces, 250, 200), 250);
}

TEST(Series, LadderFramesFollowTheStage)
{
    // The frame is 9 minus the stage, held at 7 for stages 2 and 1. Stage 10 has no frame.
    const std::pair<int, std::optional<int>> cases[] = {{10, std::nullopt}, {9, 0}, {8, 1}, {5, 4}, {4, 5}, {3, 6}, {2, 7}, {1, 7}};
    for (auto [stage, frame] : cases)
        EXPECT_EQ(ladderFrame(stage), frame) << stage;
}

TEST(Series, LuckForcesOnlyAboveTheRoll)
{
    // A positive luck forces a win while the roll is below it. A negative luck forces a loss while
    // the roll is below its magnitude. A roll equal to the magnitude plays naturally.
    EXPECT_EQ(luckDecision(100, 0), Luck::ForceWin);
    EXPECT_EQ(luckDecision(100, 99), Luck::ForceWin);
    EXPECT_EQ(luckDecision(100, 100), Luck::Natural);
    EXPECT_EQ(luckDecision(-100, 99), Luck::ForceLoss);
    EXPECT_EQ(luckDecision(-100, 100), Luck::Natural);
    EXPECT_EQ(luckDecision(0, 0), Luck::Natural);   // statistics enabled: the roll is the slider
}

TEST(RedBlack, TheJokerWinsEveryGuessAndColoursFollowTheBlocks)
{
    for (Colour g : {Colour::Red, Colour::Black})
        EXPECT_TRUE(RedBlack::wins(g, core::JokerCode));
    // H and B count as red, V does not, and K counts as black.
    EXPECT_TRUE(RedBlack::wins(Colour::Red, card("AH")));
    EXPECT_TRUE(RedBlack::wins(Colour::Red, card("KB")));
    EXPECT_FALSE(RedBlack::wins(Colour::Red, card("AV")));
    EXPECT_TRUE(RedBlack::wins(Colour::Black, card("2K")));
    // The place is 10 minus the stage: 9 gives 1, 5 gives 5, 3 gives 7.
    EXPECT_EQ(RedBlack::placeOf(9), 1);
    EXPECT_EQ(RedBlack::placeOf(5), 5);
    EXPECT_EQ(RedBlack::placeOf(3), 7);
}

TEST(RedBlack, DrawsSkipExcludedCardsAndKeepTheirKind)
{
    // The script offers excluded, wrong-coloured and joker cards first.
    core::ScriptedRandom random({0, card("AH"), card("AV"), card("2H")});
    // For a red draw, AH is refused as excluded and AV as the wrong colour, so 2H is the third
    // card offered and the one returned.
    EXPECT_EQ(RedBlack::drawCard(RedBlack::Draw::Red, true, {card("AH")}, random), card("2H"));
    core::ScriptedRandom noJoker({0, card("3V")});
    // With jokers off, the leading scripted value is drawn past and 3V comes back. With jokers on,
    // a script of only that value yields core::JokerCode.
    EXPECT_EQ(RedBlack::drawCard(RedBlack::Draw::Natural, false, {}, noJoker), card("3V"));
    core::ScriptedRandom joker({0});
    EXPECT_EQ(RedBlack::drawCard(RedBlack::Draw::Natural, true, {}, joker), core::JokerCode);
}

class BigSmallRules : public ::testing::Test {
protected:
    core::CardPictureTable names;
    // game takes names at construction, so names must stay declared above it to be built first.
    BigSmall game{names};
};

TEST_F(BigSmallRules, TheJokerIsLowestForTheDealerAndHighestForThePlayer)
{
    for (const char* c : {"2H", "7V", "AK"}) {
        // The dealer's card is the first argument. A joker on either side counts as the player's
        // win.
        EXPECT_EQ(game.result(core::JokerCode, card(c)), PickResult::Won) << c;
        EXPECT_EQ(game.result(card(c), core::JokerCode), PickResult::Won) << c;
    }
    EXPECT_EQ(game.result(card("QH"), card("QV")), PickResult::Tie);
    // Per this case, 1V ranks below QH, so the pick loses.
    EXPECT_EQ(game.result(card("QH"), card("1V")), PickResult::Lost);
    // A doubled stake is held at the top: 192 would become 384, so it gives 300, while 96 gives
    // 192.
    EXPECT_EQ(BigSmall::wonStake(192, 300), 300);
    EXPECT_EQ(BigSmall::wonStake(96, 300), 192);
}

TEST_F(BigSmallRules, LuckRefusesCardByCardAndNeverRefusesATie)
{
    const core::CardCode dealer = card("9H");
    // Luck 100: a losing card with roll 0 is refused; at roll 100 it passes.
    core::ScriptedRandom refuse({0, card("2V"), 0, card("KV")});
    // Each candidate takes a roll, then a card. 2V loses to the nine and is refused at roll 0, so
    // KV is drawn next.
    EXPECT_EQ(game.pick(refuse, 100, true, dealer), card("KV"));
    core::ScriptedRandom pass({100, card("2V")});
    EXPECT_EQ(game.pick(pass, 100, true, dealer), card("2V"));
    core::ScriptedRandom tie({0, card("9V")});
    EXPECT_EQ(game.pick(tie, 100, true, dealer), card("9V"));
    core::ScriptedRandom losing({0, card("KV"), 0, card("3V")});
    // With luck -100 it is the winning KV that is refused, and 3V, which loses, is kept.
    EXPECT_EQ(game.pick(losing, -100, true, dealer), card("3V"));
    // The dealer's card itself and, outside Joker Poker, the joker are drawn again.
    core::ScriptedRandom again({0, card("9H"), 0, core::JokerCode, 0, card("5K")});
    EXPECT_EQ(game.pick(again, 0, false, dealer), card("5K"));
}

TEST_F(BigSmallRules, TheDealerGetsNoJokerBelowMinusNinetyOrOutsideJokerPoker)
{
    core::ScriptedRandom a({core::JokerCode, card("4H")});
    // At luck -91 the joker is redrawn, while -90 still allows it, so the cut lies between those
    // two values.
    EXPECT_EQ(BigSmall::dealerCard(a, -91, true), card("4H"));
    core::ScriptedRandom b({core::JokerCode});
    EXPECT_EQ(BigSmall::dealerCard(b, -90, true), core::JokerCode);
    core::ScriptedRandom c({core::JokerCode, card("4H")});
    EXPECT_EQ(BigSmall::dealerCard(c, 0, false), card("4H"));
}

TEST_F(BigSmallRules, CardsAfterALossAreDistinctAndLeaveThePickAlone)
{
    core::ScriptedRandom random({card("9H"), card("2H"), card("2H"), card("3H"), card("4H"), card("5H")});
    // Every slot but index 2 is refilled. The script's 9H (the dealer's card) and the repeated 2H
    // are skipped, so 2H, 3H, 4H and 5H fill in order around the kept KV.
    const auto hand = BigSmall::cardsAfterLoss({54, 54, card("KV"), 54, 54}, 2, card("9H"), true, random);
    EXPECT_EQ(hand, (std::array<core::CardCode, 5>{card("2H"), card("3H"), card("KV"), card("4H"), card("5H")}));
}

}  // namespace
}  // namespace dealora::doubleup::doubleup_rules_test
