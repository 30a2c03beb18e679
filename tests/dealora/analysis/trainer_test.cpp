// The trainer's rules: the best hold of a dealt hand, the verdict of the
// hold played, the tally of a run, and the analysis prepared in the
// background. Every expected value comes from the analyzer's own
// HandAnalysis of the hand, never from a formula restated here.
#include "tests/dealora/analysis/hands.h"
#include "dealora/analysis/optimalreturn.h"
#include "dealora/analysis/preparedanalysis.h"
#include "dealora/analysis/trainer.h"

#include "core/rules/cards.h"

#include <gtest/gtest.h>

#include <string>

namespace dealora::trainer_test {
namespace {

using core::Variant;

using analysis_testing::card;
using analysis_testing::hand;

// The analysis the table uses: its own count, prepared for the program.
HandAnalysis tableAnalysis(Variant variant, const DealtHand& dealt)
{
    const auto analysis = PreparedAnalysis::shared().waitForAnalyzer(variant).analyze(dealt);
    EXPECT_TRUE(analysis.has_value());
    return *analysis;
}

// Four to the royal beside a pat straight: drawing to the royal is best on
// this table too; standing pat is the mistake, judged once at the draw.
TEST(Trainer, NamesTheBestHoldAndCountsAMistakeOnceAtTheDraw)
{
    const DealtHand dealt = hand("AH", "KH", "QH", "JH", "1V");
    const HandAnalysis analysis = tableAnalysis(Variant::JacksOrBetter, dealt);
    ASSERT_EQ(analysis.best().held, 15u);
    ASSERT_FALSE(analysis.optimal(31u));

    Trainer trainer;
    trainer.dealt(dealt, 5, analysis, 31u);
    EXPECT_EQ(trainer.stage(), Trainer::Stage::Holding);
    EXPECT_EQ(trainer.bestHeld(), 15u);
    EXPECT_DOUBLE_EQ(trainer.valueOf(15u), analysis.best().value() * 5);
    EXPECT_EQ(trainer.held(), 31u);
    EXPECT_FALSE(trainer.optimal(31u));

    // Toggling is free: nothing is counted before Deal.
    trainer.holdChanged(15u);
    EXPECT_TRUE(trainer.optimal(trainer.held()));
    trainer.holdChanged(31u);
    EXPECT_EQ(trainer.tally().mistakes, 0);

    const auto verdict = trainer.played(31u);
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->optimal);
    EXPECT_DOUBLE_EQ(verdict->cost, analysis.cost(31u) * 5);
    EXPECT_GT(verdict->cost, 0.0);
    EXPECT_EQ(trainer.stage(), Trainer::Stage::Judged);
    EXPECT_EQ(trainer.tally().mistakes, 1);
    EXPECT_DOUBLE_EQ(trainer.tally().cost, verdict->cost);

    // A second press, a hold change or leaving after the verdict counts nothing more.
    EXPECT_FALSE(trainer.played(31u));
    trainer.holdChanged(0u);
    trainer.left();
    EXPECT_EQ(trainer.stage(), Trainer::Stage::Judged);
    EXPECT_EQ(trainer.tally().mistakes, 1);
    EXPECT_DOUBLE_EQ(trainer.tally().cost, verdict->cost);
}

// A hold worth exactly as much as the best is optimal, whichever of the
// two the tie rule ranks first. Four aces with the draw free: standing pat
// and drawing to the four are worth the same (on this table the draw costs
// a bet, so a tie at the top is rare; the trainer judges any analysis).
TEST(Trainer, AHoldTiedWithTheBestIsOptimal)
{
    const DealtHand aces = hand("AH", "AB", "AV", "AK", "3H");
    const HoldAnalyzer freeDraw(DrawCounts::of(Variant::JacksOrBetter), Pays::ofGame(Variant::JacksOrBetter));
    const HandAnalysis analysis = *freeDraw.analyze(aces);
    ASSERT_EQ(analysis.best().held, 31u);
    ASSERT_TRUE(sameValue(analysis.hold(15u), analysis.best()));

    Trainer trainer;
    trainer.dealt(aces, 3, analysis, 31u);
    EXPECT_TRUE(trainer.optimal(15u));
    const auto verdict = trainer.played(15u);
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->optimal);
    EXPECT_EQ(verdict->cost, 0.0);
    EXPECT_EQ(trainer.tally().mistakes, 0);
}

// The run's tally: the mistakes of every judged round and their cost at
// each round's bet; unjudged and abandoned hands count nothing.
TEST(Trainer, TallyAddsTheMistakesOfEveryJudgedRound)
{
    struct Round {
        DealtHand dealt;
        int bet;
        bool judged;
        bool left;
        unsigned played;
    } rounds[] = {
        {hand("AH", "KH", "QH", "JH", "1V"), 5, true, false, 31u},   // a mistake
        {hand("KH", "KB", "3V", "6K", "9V"), 2, true, false, 31u},   // the paying pair stood on: best here
        {hand("KH", "KB", "3V", "6K", "9V"), 10, true, false, 1u},   // one king: a mistake
        {hand("2H", "7B", "9V", "JK", "4H"), 1, true, false, 0u},    // a new deal for nothing
        {hand("AH", "KH", "QH", "JH", "1V"), 100, false, false, 31u},   // dealt before the analysis
        {hand("AH", "KH", "QH", "JH", "1V"), 100, true, true, 31u},     // given up by a bet change
    };
    Trainer trainer;
    int mistakes = 0;
    double cost = 0.0;
    for (const Round& r : rounds) {
        const HandAnalysis analysis = tableAnalysis(Variant::JacksOrBetter, r.dealt);
        trainer.dealt(r.dealt, r.bet, r.judged ? std::optional(analysis) : std::nullopt, 0u);
        if (r.left)
            trainer.left();
        const auto verdict = trainer.played(r.played);
        EXPECT_EQ(verdict.has_value(), r.judged && !r.left);
        if (r.judged && !r.left && !analysis.optimal(r.played)) {
            ++mistakes;
            cost += analysis.cost(r.played) * r.bet;
        }
        EXPECT_EQ(trainer.tally().mistakes, mistakes);
        EXPECT_NEAR(trainer.tally().cost, cost, 1e-9);
    }
    EXPECT_EQ(mistakes, 3);
}

// Deal with nothing held is judged like any hold, at what a fresh hand is
// worth less its bet; its verdict stays with the hand it deals until that
// hand's hold first changes.
TEST(Trainer, ANewDealIsJudgedAndItsVerdictStaysWithTheHandItDeals)
{
    const DealtHand nothing = hand("2H", "7B", "9V", "JK", "4H");
    const DealtHand royal = hand("AH", "KH", "QH", "JH", "1V");
    const HandAnalysis a = tableAnalysis(Variant::JacksOrBetter, nothing);
    ASSERT_EQ(a.best().held, 31u);   // nothing pays a second bet: stand pat
    ASSERT_TRUE(a.hold(0u).newDeal);

    Trainer trainer;
    trainer.dealt(nothing, 2, a, 0u);
    const auto verdict = trainer.played(0u);
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->optimal);
    EXPECT_DOUBLE_EQ(verdict->cost, a.cost(0u) * 2);
    EXPECT_GT(verdict->cost, 0.0);
    EXPECT_LT(verdict->cost, 2.0);   // a fresh hand is worth something
    EXPECT_EQ(trainer.tally().mistakes, 1);

    trainer.dealt(royal, 2, tableAnalysis(Variant::JacksOrBetter, royal), 31u);
    ASSERT_TRUE(trainer.newDealVerdict());
    EXPECT_DOUBLE_EQ(trainer.newDealVerdict()->cost, verdict->cost);
    trainer.holdChanged(15u);
    EXPECT_FALSE(trainer.newDealVerdict());

    // After a draw the next hand carries no verdict of a new deal.
    trainer.played(15u);
    trainer.dealt(nothing, 2, a, 0u);
    EXPECT_FALSE(trainer.newDealVerdict());
    EXPECT_EQ(trainer.tally().mistakes, 1);
}

// The returns the options show are those of the analysis itself, in both
// counts, and the prepared analyzer judges with the table's count.
TEST(PreparedAnalysis, ReturnsBothCountsOfTheGamesPaytable)
{
    PreparedAnalysis prepared;
    int analyzerNews = 0;
    int returnNews = 0;
    prepared.addListener([&](Variant v, PreparedAnalysis::Stage stage) {
        EXPECT_EQ(v, Variant::DeucesWild);
        ++(stage == PreparedAnalysis::Stage::Analyzer ? analyzerNews : returnNews);
    });
    EXPECT_EQ(prepared.analyzer(Variant::DeucesWild), nullptr);
    EXPECT_FALSE(prepared.returns(Variant::DeucesWild));
    const PaytableReturns returns = prepared.waitForReturns(Variant::DeucesWild);

    const DrawCounts& tables = DrawCounts::of(Variant::DeucesWild);
    const Pays pays = Pays::ofGame(Variant::DeucesWild);
    EXPECT_DOUBLE_EQ(returns.freeDraw, optimalReturn(tables, pays, 2).value);
    const OptimalReturn charged = optimalReturn(tables, pays, 2, Charging::AsDealora);
    EXPECT_DOUBLE_EQ(returns.table, charged.value);
    EXPECT_EQ(analyzerNews, 1);
    EXPECT_EQ(returnNews, 1);

    // Preparing again starts nothing new.
    prepared.prepare(Variant::DeucesWild);
    const DealtHand dealt = hand("2K", "5B", "5V", "9V", "JV");
    const HandAnalysis byTable =
        *HoldAnalyzer(tables, pays, Charging::AsDealora, charged.newHandValue).analyze(dealt);
    const HandAnalysis prepared1 = *prepared.analyzer(Variant::DeucesWild)->analyze(dealt);
    EXPECT_EQ(prepared1.best().held, byTable.best().held);
    for (unsigned held = 0; held < 32; ++held)
        EXPECT_DOUBLE_EQ(prepared1.hold(held).value(), byTable.hold(held).value()) << held;
}

}  // namespace
}  // namespace dealora::trainer_test
