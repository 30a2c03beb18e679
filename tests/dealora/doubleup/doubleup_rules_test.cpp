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

TEST(Roulette, FiveSurvivedPullsClimbToTheTopPrize)
{
    struct Case {
        int win;
        std::array<int, 4> raises;
        int top;
    };
    const Case cases[] = {{100, {118, 157, 314, 942}, 6594}, {1, {2, 3, 6, 18}, 126}};
    for (const Case& c : cases) {
        const int top = Roulette::topPrize(c.win);
        EXPECT_EQ(top, c.top);
        int amount = c.win;
        for (int stage = 6, i = 0; stage >= 3; --stage, ++i) {
            amount = Roulette::raise(stage, amount, top);
            EXPECT_EQ(amount, c.raises[i]) << "win " << c.win << " stage " << stage;
        }
        EXPECT_EQ(Roulette::raise(2, amount, top), top);
    }
    // Near the limit of money nothing wraps.
    EXPECT_EQ(Roulette::topPrize(core::MoneyLimit), core::MoneyLimit);
    EXPECT_EQ(Roulette::raise(3, core::MoneyLimit / 2, 0), core::MoneyLimit);
}

TEST(Roulette, ChambersSurviveBelowTheLoadedCount)
{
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
    const Case cases[] = {{7, 300, {3, 150, 3}}, {1, 300, {0, 150, 0}}, {0, 300, {0, 300, 0}}, {384, 301, {192, 150, 192}}};
    for (const Case& c : cases) {
        const Half h = takeHalf(c.stake, c.top);
        EXPECT_EQ(h.stake, c.half.stake) << c.stake;
        EXPECT_EQ(h.topPrize, c.half.topPrize) << c.stake;
        EXPECT_EQ(h.credited, c.half.credited) << c.stake;
    }
}

TEST(Series, AlwaysSevenClimbsFromFiveOrJumpsToTheTop)
{
    struct Case {
        const char* what;
        int game;
        core::Variant variant;
        char combination;
        int stage, win;
        SeriesStart start;
    };
    const auto jp = core::Variant::JokerPoker;
    const auto jb = core::Variant::JacksOrBetter;
    const auto dw = core::Variant::DeucesWild;
    const auto rowsJp = paytableValues(jp, 1);
    const auto rowsJb = paytableValues(jb, 1);
    const auto rowsDw = paytableValues(dw, 1);
    const Case cases[] = {
        {"two pairs, Joker Poker", 0, jp, 'd', 9, 3, {9, 384}},
        {"full house climbs seven", 1, jp, 'h', 5, 7, {9, 896}},
        {"four of a kind, Joker Poker", 0, jp, 'k', 4, 50, {1, *rowsJp[3]}},
        {"four of a kind, Jacks or Better", 0, jb, 'k', 4, 25, {1, *rowsJb[3]}},
        {"four deuces, Red-Black in Deuces Wild", 0, dw, 'u', 2, 200, {1, *rowsDw[2]}},
        {"four deuces, Big-Small", 1, dw, 'u', 2, 200, {1, *rowsDw[3]}},
        {"no row: the top prize stays", 0, jb, 'h', 4, 9, {1, 777}},
    };
    for (const Case& c : cases) {
        const auto& rows = c.variant == jp ? rowsJp : c.variant == jb ? rowsJb : rowsDw;
        const SeriesStart s = alwaysSeven(c.game, c.variant, c.combination, c.stage, c.win, 777, rows);
        EXPECT_EQ(s.stage, c.start.stage) << c.what;
        EXPECT_EQ(s.topPrize, c.start.topPrize) << c.what;
    }
}

TEST(Series, LadderFramesFollowTheStage)
{
    const std::pair<int, std::optional<int>> cases[] = {{10, std::nullopt}, {9, 0}, {8, 1}, {5, 4}, {4, 5}, {3, 6}, {2, 7}, {1, 7}};
    for (auto [stage, frame] : cases)
        EXPECT_EQ(ladderFrame(stage), frame) << stage;
}

TEST(Series, LuckForcesOnlyAboveTheRoll)
{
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
    EXPECT_TRUE(RedBlack::wins(Colour::Red, card("AH")));
    EXPECT_TRUE(RedBlack::wins(Colour::Red, card("KB")));
    EXPECT_FALSE(RedBlack::wins(Colour::Red, card("AV")));
    EXPECT_TRUE(RedBlack::wins(Colour::Black, card("2K")));
    EXPECT_EQ(RedBlack::placeOf(9), 1);
    EXPECT_EQ(RedBlack::placeOf(5), 5);
    EXPECT_EQ(RedBlack::placeOf(3), 7);
}

TEST(RedBlack, DrawsSkipExcludedCardsAndKeepTheirKind)
{
    // The script offers excluded, wrong-coloured and joker cards first.
    core::ScriptedRandom random({0, card("AH"), card("AV"), card("2H")});
    EXPECT_EQ(RedBlack::drawCard(RedBlack::Draw::Red, true, {card("AH")}, random), card("2H"));
    core::ScriptedRandom noJoker({0, card("3V")});
    EXPECT_EQ(RedBlack::drawCard(RedBlack::Draw::Natural, false, {}, noJoker), card("3V"));
    core::ScriptedRandom joker({0});
    EXPECT_EQ(RedBlack::drawCard(RedBlack::Draw::Natural, true, {}, joker), core::JokerCode);
}

class BigSmallRules : public ::testing::Test {
protected:
    core::CardPictureTable names;
    BigSmall game{names};
};

TEST_F(BigSmallRules, TheJokerIsLowestForTheDealerAndHighestForThePlayer)
{
    for (const char* c : {"2H", "7V", "AK"}) {
        EXPECT_EQ(game.result(core::JokerCode, card(c)), PickResult::Won) << c;
        EXPECT_EQ(game.result(card(c), core::JokerCode), PickResult::Won) << c;
    }
    EXPECT_EQ(game.result(card("QH"), card("QV")), PickResult::Tie);
    EXPECT_EQ(game.result(card("QH"), card("1V")), PickResult::Lost);
    EXPECT_EQ(BigSmall::wonStake(192, 300), 300);
    EXPECT_EQ(BigSmall::wonStake(96, 300), 192);
}

TEST_F(BigSmallRules, LuckRefusesCardByCardAndNeverRefusesATie)
{
    const core::CardCode dealer = card("9H");
    // Luck 100: a losing card with roll 0 is refused; at roll 100 it passes.
    core::ScriptedRandom refuse({0, card("2V"), 0, card("KV")});
    EXPECT_EQ(game.pick(refuse, 100, true, dealer), card("KV"));
    core::ScriptedRandom pass({100, card("2V")});
    EXPECT_EQ(game.pick(pass, 100, true, dealer), card("2V"));
    core::ScriptedRandom tie({0, card("9V")});
    EXPECT_EQ(game.pick(tie, 100, true, dealer), card("9V"));
    core::ScriptedRandom losing({0, card("KV"), 0, card("3V")});
    EXPECT_EQ(game.pick(losing, -100, true, dealer), card("3V"));
    // The dealer's card itself and, outside Joker Poker, the joker are drawn again.
    core::ScriptedRandom again({0, card("9H"), 0, core::JokerCode, 0, card("5K")});
    EXPECT_EQ(game.pick(again, 0, false, dealer), card("5K"));
}

TEST_F(BigSmallRules, TheDealerGetsNoJokerBelowMinusNinetyOrOutsideJokerPoker)
{
    core::ScriptedRandom a({core::JokerCode, card("4H")});
    EXPECT_EQ(BigSmall::dealerCard(a, -91, true), card("4H"));
    core::ScriptedRandom b({core::JokerCode});
    EXPECT_EQ(BigSmall::dealerCard(b, -90, true), core::JokerCode);
    core::ScriptedRandom c({core::JokerCode, card("4H")});
    EXPECT_EQ(BigSmall::dealerCard(c, 0, false), card("4H"));
}

TEST_F(BigSmallRules, CardsAfterALossAreDistinctAndLeaveThePickAlone)
{
    core::ScriptedRandom random({card("9H"), card("2H"), card("2H"), card("3H"), card("4H"), card("5H")});
    const auto hand = BigSmall::cardsAfterLoss({54, 54, card("KV"), 54, 54}, 2, card("9H"), true, random);
    EXPECT_EQ(hand, (std::array<core::CardCode, 5>{card("2H"), card("3H"), card("KV"), card("4H"), card("5H")}));
}

}  // namespace
}  // namespace dealora::doubleup::doubleup_rules_test
