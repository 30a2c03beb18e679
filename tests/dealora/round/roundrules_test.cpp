// The decisions of a round: charging, what follows an evaluation, what a
// hand pays, the additional game, the Jack Pot, and money at its limit.
#include "dealora/round/betting.h"
#include "dealora/round/roundrules.h"
#include "dealora/round/variantrules.h"

#include "core/rules/money.h"
#include "tests/core/rules/handclassprint.h"

#include <gtest/gtest.h>

namespace dealora::roundrules_test {
namespace {

TEST(DealPress, ChargesEveryPressButAFreeDrawOfAllFive)
{
    struct Case {
        HeldCards held;
        bool draws, charged;
        int credit, bet;
        bool affordable;
    };
    // A press with nothing held is a deal rather than a draw and is charged: credit 5 at bet 5
    // affords it, credit 4 does not. A draw is charged too unless all five cards are held, so one
    // held card is unaffordable at credit 0 and bet 1, while holding all five is affordable even
    // at credit 0 and bet 100.
    const Case cases[] = {
        {{}, false, true, 5, 5, true},
        {{}, false, true, 4, 5, false},
        {{true, false, false, false, false}, true, true, 0, 1, false},
        {{true, true, true, true, true}, true, false, 0, 100, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dealDraws(c.held), c.draws);
        EXPECT_EQ(dealIsCharged(c.held), c.charged);
        EXPECT_EQ(dealAffordable(c.held, c.credit, c.bet), c.affordable);
    }
}

TEST(ResultPlan, FollowsThePhaseAndTheHand)
{
    using enum core::HandClass;
    struct Case {
        const char* what;
        HandStage hand;
        core::HandClass combination;
        bool found;
        int pairs;
        ResultPlan plan;
    };
    // The expected plan reads proposeHold, markWinners, announce, feedBonus. In these cases a hold
    // is proposed only at the Holding stage, even for a winning full house. The meter is fed only
    // by exactly one high pair with no combination found; a found combination of SuitDraw still
    // announces nothing.
    const Case cases[] = {
        {"first deal proposes a hold, even a winner", HandStage::Holding, FullHouse, true, 0, {true, false, false, false}},
        {"a won draw is marked and announced", HandStage::Shown, FullHouse, true, 0, {false, true, true, false}},
        {"a paid pair is announced, never fed", HandStage::Shown, Pair, true, 1, {false, true, true, false}},
        {"one unpaid high pair feeds the meter", HandStage::Shown, Pair, false, 1, {false, false, false, true}},
        {"two high pairs do not", HandStage::Shown, Pair, false, 2, {false, false, false, false}},
        {"a cleared table announces nothing", HandStage::Shown, SuitDraw, true, 0, {false, false, false, false}},
        {"nothing", HandStage::Shown, Nothing, false, 0, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Only the combination, the found flag and the pair count are set; every other field of
        // the evaluation keeps its default.
        core::EvalState eval;
        eval.Combination = c.combination;
        eval.CombinationFound = c.found;
        eval.BonusPairCount = c.pairs;
        const ResultPlan plan = resultPlan(c.hand, eval);
        EXPECT_EQ(plan.proposeHold, c.plan.proposeHold) << c.what;
        EXPECT_EQ(plan.markWinners, c.plan.markWinners) << c.what;
        EXPECT_EQ(plan.announce, c.plan.announce) << c.what;
        EXPECT_EQ(plan.feedBonus, c.plan.feedBonus) << c.what;
    }
}

TEST(WinAmount, IsTheValueOfTheVariantsRowAtTheBet)
{
    using enum core::HandClass;
    struct Case {
        core::Variant variant;
        core::HandClass combination;
        bool jacks;
        int bet;
        std::optional<int> won;
    };
    // std::nullopt means the variant's row holds no amount for that hand, as for a Joker Poker
    // pair or Five of a Kind in Jacks or Better. Amounts grow with the bet: Joker Poker's Five of
    // a Kind pays 300 at bet 1, and topPrize gives 1500 at bet 5. A Jacks or Better pair pays only
    // with JacksOrBetterWin set, 2 at bet 2.
    const Case cases[] = {
        {core::Variant::JokerPoker, FiveOfAKind, false, 1, 300},
        {core::Variant::JokerPoker, FullHouse, false, 5, 60},
        {core::Variant::JokerPoker, Pair, false, 5, std::nullopt},   // a bonus keeps its own amount
        {core::Variant::JacksOrBetter, FiveOfAKind, false, 1, std::nullopt},
        {core::Variant::JacksOrBetter, Pair, true, 2, 2},
        {core::Variant::DeucesWild, FiveOfAKind, false, 1, 15},
        {core::Variant::DeucesWild, ThreeOfAKind, false, 3, 3},
    };
    for (const Case& c : cases) {
        core::EvalState eval;
        eval.Combination = c.combination;
        eval.JacksOrBetterWin = c.jacks;
        EXPECT_EQ(winAmount(c.variant, c.bet, eval), c.won) << core::handLetter(c.combination) << " variant " << int(c.variant);
    }
    EXPECT_EQ(topPrize(core::Variant::JokerPoker, 5), 1500);
}

TEST(JackPot, OpensAfterTheTopHandsOfEachVariant)
{
    using enum core::HandClass;
    // In Deuces Wild only Four Deuces opens the Jack Pot here, not Five of a Kind; Joker Poker
    // opens it on Five of a Kind or a Royal Flush, not on Four of a Kind.
    for (core::HandClass c : {FiveOfAKind, RoyalFlush})
        EXPECT_TRUE(opensJackPot(core::Variant::JokerPoker, c));
    EXPECT_TRUE(opensJackPot(core::Variant::JacksOrBetter, RoyalFlush));
    EXPECT_TRUE(opensJackPot(core::Variant::DeucesWild, FourDeuces));
    EXPECT_FALSE(opensJackPot(core::Variant::DeucesWild, FiveOfAKind));
    EXPECT_FALSE(opensJackPot(core::Variant::JokerPoker, FourOfAKind));
}

TEST(DoubleUpGame, FollowsTheChoiceAndRandomPicksOneOfThree)
{
    // The fixed choices None and BigSmall draw nothing, as draws() == 0 confirms. The four Random
    // choices then take 0, 1, 2 and 5 in turn, and the draw of 5 also lands on Roulette.
    core::ScriptedRandom random({0, 1, 2, 5});
    EXPECT_EQ(chooseDoubleUpGame(DoubleUpChoice::None, random), DoubleUpGame::None);
    EXPECT_EQ(chooseDoubleUpGame(DoubleUpChoice::BigSmall, random), DoubleUpGame::BigSmall);
    EXPECT_EQ(random.draws(), 0);
    for (DoubleUpGame game : {DoubleUpGame::RedBlack, DoubleUpGame::BigSmall, DoubleUpGame::Roulette, DoubleUpGame::Roulette})
        EXPECT_EQ(chooseDoubleUpGame(DoubleUpChoice::Random, random), game);
    EXPECT_EQ(announcementPauseMs(DoubleUpGame::RedBlack), 1000);
    EXPECT_EQ(announcementPauseMs(DoubleUpGame::Roulette), 2000);
}

// Every amount the rules add stops at the limit instead of wrapping.
TEST(MoneyRules, StopAtTheLimit)
{
    // A meter one below MoneyLimit fed by 100 still pays, and the meter ends at MoneyLimit - 1000.
    const BonusStep full = feedBonus(core::MoneyLimit - 1, 100, 1000);
    EXPECT_TRUE(full.paid);
    EXPECT_EQ(full.meter, core::MoneyLimit - 1000);
    // A credit exactly at CreditPurchaseLimit may still buy and gains CreditPurchase; one unit
    // above it, the purchase is refused with std::nullopt.
    EXPECT_EQ(creditAfterPurchase(CreditPurchaseLimit), CreditPurchaseLimit + CreditPurchase);
    EXPECT_EQ(creditAfterPurchase(CreditPurchaseLimit + 1), std::nullopt);
}

// Every variant of the options' list has its own row, in the list's order:
// a variant without one would be played by another's rules.
TEST(VariantRules, EveryVariantHasItsOwnRow)
{
    // The first three enum values are checked twice, once by lookup and once by position in
    // allVariants(), so a row out of order fails as surely as a missing one.
    for (int i = 0; i < 3; ++i) {
        const auto variant = static_cast<core::Variant>(i);
        EXPECT_EQ(variantRules(variant).variant, variant);
        EXPECT_EQ(allVariants()[i].variant, variant);
    }
}

}  // namespace
}  // namespace dealora::roundrules_test
