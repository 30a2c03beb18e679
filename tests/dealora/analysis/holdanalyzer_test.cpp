// Exact hold values and paytable returns of the video poker round.
//
// The brute-force enumerator below deals every draw of every hold card by
// card, reads rank and suit from the picture names as the round does, and
// pays with the round's own final evaluation and row lookup: it shares
// nothing with the analyzer's tables, card indexes or inclusion-exclusion.
#include "dealora/analysis/drawcounts.h"
#include "dealora/analysis/holdanalyzer.h"
#include "tests/dealora/analysis/hands.h"
#include "dealora/analysis/optimalreturn.h"
#include "dealora/analysis/pays.h"
#include "dealora/analysis/preparedanalysis.h"
#include "dealora/round/roundrules.h"

#include "core/rules/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace dealora::holdanalyzer_test {
namespace {

using core::Variant;

using analysis_testing::card;
using analysis_testing::hand;

HandAnalysis analyse(Variant variant, const DealtHand& dealt, const Pays& pays)
{
    const auto analysis = HoldAnalyzer(DrawCounts::of(variant), pays).analyze(dealt);
    EXPECT_TRUE(analysis.has_value());
    return *analysis;
}

// Final hands per row of one hold, dealt one by one.
ClassCounts bruteForce(Variant variant, const DealtHand& dealt, unsigned held)
{
    core::CardPictureTable names;
    names.setWildDeuces(variant == Variant::DeucesWild);
    std::array<core::CardValue, core::CardCount> values;
    for (core::CardCode c = 0; c < core::CardCount; ++c)
        values[c] = names.value(c);
    const EvalMode mode = finalEvalMode(variant);
    std::vector<core::CardCode> rest;
    for (core::CardCode c = variant == Variant::JokerPoker ? 0 : 1; c <= 52; ++c)
        if (std::find(dealt.begin(), dealt.end(), c) == dealt.end())
            rest.push_back(c);
    std::vector<int> open;
    for (int i = 0; i < 5; ++i)
        if (!(held & (1u << i)))
            open.push_back(i);

    ClassCounts counts{};
    DealtHand final = dealt;
    auto fill = [&](auto& self, std::size_t slot, std::size_t from) -> void {
        if (slot == open.size()) {
            std::array<core::CardValue, 5> cards;
            for (int i = 0; i < 5; ++i)
                cards[i] = values[final[i]];
            core::EvalState state;
            core::evaluateHand(cards, mode.wild, false, mode.form, state);
            ++counts[winRow(variant, state)];
            return;
        }
        for (std::size_t i = from; i < rest.size(); ++i) {
            final[open[slot]] = rest[i];
            self(self, slot + 1, i + 1);
        }
    };
    fill(fill, 0, 0);
    return counts;
}

struct HandCase {
    const char* what;
    Variant variant;
    DealtHand dealt;
};

const HandCase Hands[] = {
    {"joker: joker, two suited high cards", Variant::JokerPoker, hand("PP", "KH", "QH", "7B", "3V")},
    {"jacks: four to a royal beside a high pair", Variant::JacksOrBetter, hand("AH", "KH", "QH", "JH", "AB")},
    {"deuces: one deuce, a low pair, three to a flush", Variant::DeucesWild, hand("2K", "5B", "5V", "9V", "JV")},
};

TEST(HoldAnalyzer, EveryHoldMatchesDealingEachDrawByHand)
{
    for (const HandCase& c : Hands) {
        const HandAnalysis analysis = analyse(c.variant, c.dealt, Pays::ofGame(c.variant));
        double bestByHand = -1;
        for (unsigned held = 0; held < 32; ++held) {
            const ClassCounts expected = bruteForce(c.variant, c.dealt, held);
            EXPECT_EQ(analysis.hold(held).finals, expected) << c.what << ", held " << held;
            const Pays pays = Pays::ofGame(c.variant);
            const std::int64_t draws = std::accumulate(expected.begin(), expected.end(), std::int64_t{0});
            std::int64_t payout = 0;
            for (int k = 0; k < FinalClasses; ++k)
                payout += expected[k] * pays.perClass[k];
            bestByHand = std::max(bestByHand, static_cast<double>(payout) / static_cast<double>(draws));
        }
        EXPECT_DOUBLE_EQ(analysis.best().ev(), bestByHand) << c.what;
    }
}

TEST(HoldAnalyzer, CountsOfEveryHoldSumToTheNumberOfDraws)
{
    const HandCase more[] = {
        {"joker: pat straight flush with the joker", Variant::JokerPoker, hand("9V", "PP", "JV", "QV", "KV")},
        {"jacks: nothing", Variant::JacksOrBetter, hand("2H", "7B", "9V", "JK", "4H")},
        {"deuces: four deuces", Variant::DeucesWild, hand("2H", "2B", "2V", "2K", "AK")},
    };
    for (const auto* cases : {std::begin(Hands), std::begin(more)}) {
        for (int i = 0; i < 3; ++i) {
            const HandCase& c = cases[i];
            const int rest = (c.variant == Variant::JokerPoker ? 53 : 52) - 5;
            const HandAnalysis analysis = analyse(c.variant, c.dealt, Pays::ofGame(c.variant));
            for (const HoldOutcome& hold : analysis.ranked()) {
                EXPECT_EQ(hold.draws, choose(rest, 5 - hold.heldCount)) << c.what;
                EXPECT_EQ(std::accumulate(hold.finals.begin(), hold.finals.end(), std::int64_t{0}), hold.draws)
                    << c.what << ", held " << hold.held;
                for (std::int64_t n : hold.finals)
                    EXPECT_GE(n, 0) << c.what << ", held " << hold.held;
            }
        }
    }
}

TEST(HoldAnalyzer, RanksByValueThenMoreCardsThenLeftmostCards)
{
    const Pays jacks = Pays::ofGame(Variant::JacksOrBetter);

    // Four aces: drawing to the four is as good as standing pat; the rule
    // keeps all five.
    const HandAnalysis aces = analyse(Variant::JacksOrBetter, hand("AH", "AB", "AV", "AK", "3H"), jacks);
    EXPECT_EQ(aces.best().held, 31u);
    EXPECT_EQ(aces.ranked()[1].held, 15u);
    EXPECT_TRUE(aces.optimal(15u));
    EXPECT_EQ(aces.cost(15u), 0.0);

    // The two kings are alike (no other heart or diamond): holding either
    // alone is worth the same, and the left one ranks first.
    const HandAnalysis kings = analyse(Variant::JacksOrBetter, hand("KH", "KB", "3V", "6K", "9V"), jacks);
    EXPECT_EQ(kings.best().held, 3u);
    EXPECT_TRUE(sameValue(kings.hold(1u), kings.hold(2u)));
    EXPECT_TRUE(ranksBefore(kings.hold(1u), kings.hold(2u)));
    EXPECT_FALSE(ranksBefore(kings.hold(2u), kings.hold(1u)));

    // Breaking the pair to keep one king is a mistake that costs the
    // difference of the two values.
    EXPECT_FALSE(kings.optimal(1u));
    EXPECT_DOUBLE_EQ(kings.cost(1u), kings.best().ev() - kings.hold(1u).ev());
    for (int i = 1; i < 32; ++i)
        EXPECT_FALSE(ranksBefore(kings.ranked()[i], kings.ranked()[i - 1]));
}

// The table charges every press of Deal: a draw costs the bet again unless
// all five are held, and Deal with nothing held deals a new hand.
TEST(HoldAnalyzer, AsDealoraADrawCostsTheBetAgain)
{
    const DrawCounts& tables = DrawCounts::of(Variant::JacksOrBetter);
    const Pays pays = Pays::ofGame(Variant::JacksOrBetter);
    const HoldAnalyzer once(tables, pays);
    const HoldAnalyzer table(tables, pays, Charging::AsDealora);

    const DealtHand nothing = hand("2H", "7B", "9V", "JK", "4H");
    const HandAnalysis free = *once.analyze(nothing);
    const HandAnalysis charged = *table.analyze(nothing);
    EXPECT_EQ(free.best().held, 8u);       // the jack, when the draw is free
    EXPECT_EQ(charged.best().held, 31u);   // no draw is worth a bet: stand pat
    for (unsigned held = 1; held < 31; ++held)
        EXPECT_DOUBLE_EQ(charged.hold(held).value(), free.hold(held).ev() - 1.0) << held;
    EXPECT_TRUE(charged.hold(0).newDeal);
    EXPECT_EQ(charged.hold(0).draws, 0);
    EXPECT_DOUBLE_EQ(charged.hold(0).value(), -1.0);
    EXPECT_DOUBLE_EQ(charged.cost(8u), 1.0 - free.hold(8u).ev());

    // Four to the royal is still worth the draw's bet.
    const HandAnalysis royal = *table.analyze(hand("AH", "KH", "QH", "JH", "9V"));
    EXPECT_EQ(royal.best().held, 15u);
    EXPECT_DOUBLE_EQ(royal.cost(31u), 6.0 + 32.0 / 47.0 - 1.0);
}

// What a fresh hand is worth on this table once its bet is paid, counted
// hand by hand: every hand the deck can deal (no renaming of suits), each
// played with the best of its draws or stood on. Deal with nothing held is
// worth V - 1, so V solves V = mean of max(best other hold, V - 1); it is
// found by repeating that mean from V = 0 until it stands.
double freshHandValueByHand(Variant variant)
{
    const DrawCounts& tables = DrawCounts::of(variant);
    const HoldAnalyzer table(tables, Pays::ofGame(variant), Charging::AsDealora);
    const int n = tables.deckSize();
    std::vector<double> best;   // per dealt hand: the best hold but a new deal
    best.reserve(static_cast<std::size_t>(choose(n, 5)));
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        const auto outcomes = table.outcomes({a, b, c, d, e});
                        double value = outcomes[31].value();
                        for (unsigned held = 1; held < 31; ++held)
                            value = std::max(value, outcomes[held].value());
                        best.push_back(value);
                    }
    double v = 0.0;
    for (int pass = 0; pass < 50; ++pass) {
        long double sum = 0;
        for (double x : best)
            sum += std::max(x, v - 1.0);
        const double next = static_cast<double>(sum / static_cast<long double>(best.size()));
        if (next == v)
            break;
        v = next;
    }
    return v;
}

// Deal with nothing held: one value, a fresh hand less its bet, in the
// analyzer vpcalc and the trainer share and in the trainer's own analysis.
TEST(HoldAnalyzer, ANewDealIsWorthAFreshHandCountedHandByHand)
{
    struct Case {
        Variant variant;
        DealtHand nothing;
    };
    const Case cases[] = {{Variant::JacksOrBetter, hand("2H", "7B", "9V", "JK", "4H")},
                          {Variant::DeucesWild, hand("3H", "7B", "9V", "JK", "4H")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        const double byHand = freshHandValueByHand(c.variant);
        const DrawCounts& tables = DrawCounts::of(c.variant);
        const Pays pays = Pays::ofGame(c.variant);
        const OptimalReturn charged = optimalReturn(tables, pays, 2, Charging::AsDealora);
        EXPECT_NEAR(charged.newHandValue, byHand, 1e-9);
        const HandAnalysis shared = *tableAnalyzer(tables, pays, charged).analyze(c.nothing);
        EXPECT_TRUE(shared.hold(0).newDeal);
        EXPECT_NEAR(shared.hold(0).value(), byHand - 1.0, 1e-9);
        const HandAnalysis trainer = *PreparedAnalysis::shared().waitForAnalyzer(c.variant).analyze(c.nothing);
        EXPECT_DOUBLE_EQ(trainer.hold(0).value(), shared.hold(0).value());
    }
}

TEST(HoldAnalyzer, RefusesWhatTheDeckCannotDeal)
{
    const HoldAnalyzer jacks(DrawCounts::of(Variant::JacksOrBetter), Pays::ofGame(Variant::JacksOrBetter));
    EXPECT_FALSE(jacks.analyze(hand("PP", "KH", "QH", "7B", "3V")));   // no joker in Jack or Better
    EXPECT_FALSE(jacks.analyze(hand("KH", "KH", "QH", "7B", "3V")));   // a card twice
    EXPECT_FALSE(jacks.analyze({1, 2, 3, 4, 53}));                    // a card back is no card
    const HoldAnalyzer joker(DrawCounts::of(Variant::JokerPoker), Pays::ofGame(Variant::JokerPoker));
    EXPECT_TRUE(joker.analyze(hand("PP", "KH", "QH", "7B", "3V")));
}

TEST(Pays, TakeOneMultiplierPerPayingRow)
{
    EXPECT_EQ(Pays::payingRows(Variant::JokerPoker).size(), 9u);   // the hidden tenth row pays nothing
    EXPECT_EQ(Pays::payingRows(Variant::JacksOrBetter).size(), 9u);
    EXPECT_EQ(Pays::payingRows(Variant::DeucesWild).size(), 10u);
    EXPECT_FALSE(Pays::fromList(Variant::JacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2}));
    EXPECT_FALSE(Pays::fromList(Variant::JacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2, -1}));
    EXPECT_FALSE(Pays::fromList(Variant::JacksOrBetter, {MaxMultiplier + 1, 50, 25, 9, 6, 4, 3, 2, 1}));
    EXPECT_TRUE(Pays::fromList(Variant::DeucesWild, {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}));
}

// The known exact return of 9/6 Jacks or Better, with the probability of
// each row under optimal play adding up to one.
TEST(OptimalReturn, NineSixJacksOrBetterReturnsThePublishedFigure)
{
    const auto pays = Pays::fromList(Variant::JacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2, 1});
    ASSERT_TRUE(pays);
    const OptimalReturn result = optimalReturn(DrawCounts::of(Variant::JacksOrBetter), *pays, 2);
    EXPECT_NEAR(result.value, 0.99543904, 0.5e-8);
    EXPECT_NEAR(result.probability[1], 0.0000247583, 1e-10);   // royal flush
    EXPECT_EQ(result.dealtHands, 2'598'960);
    EXPECT_EQ(result.distinctHands, 134'459);   // hands up to a renaming of the suits
    EXPECT_NEAR(std::accumulate(result.probability.begin(), result.probability.end(), 0.0), 1.0, 1e-12);
}

// The joker stays itself when the suits are renamed: the families of the
// 53-card deck are those of five natural cards plus those of four.
TEST(OptimalReturn, CountsEveryJokerDeckHandOnce)
{
    const OptimalReturn result =
        optimalReturn(DrawCounts::of(Variant::JokerPoker), Pays::ofGame(Variant::JokerPoker), 2);
    EXPECT_EQ(result.dealtHands, 2'869'685);
    EXPECT_EQ(result.distinctHands, 134'459 + 16'432);
    EXPECT_NEAR(std::accumulate(result.probability.begin(), result.probability.end(), 0.0), 1.0, 1e-12);
}

// A high pair paying ten makes a fresh hand worth more than its bet: then a
// hand of nothing is thrown back for a new deal rather than stood on, and
// what the new deal is worth must come out of the return itself.
TEST(OptimalReturn, AsDealoraDealsAnewWhenAHandIsWorthMoreThanABet)
{
    const DrawCounts& tables = DrawCounts::of(Variant::JacksOrBetter);
    const auto pays = Pays::fromList(Variant::JacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2, 10});
    const OptimalReturn result = optimalReturn(tables, *pays, 2, Charging::AsDealora);
    EXPECT_GT(result.newHandValue, 1.0);
    EXPECT_GT(result.newDealShare, 0.0);
    EXPECT_GT(result.betsPerRound, 1.0);
    EXPECT_LT(result.betsPerRound, 2.0);
    EXPECT_NEAR(std::accumulate(result.probability.begin(), result.probability.end(), 0.0), 1.0, 1e-12);

    const HoldAnalyzer table(tables, *pays, Charging::AsDealora, result.newHandValue);
    const HandAnalysis nothing = *table.analyze(hand("2H", "7B", "9V", "4K", "6V"));
    EXPECT_TRUE(nothing.best().newDeal);
    EXPECT_DOUBLE_EQ(nothing.best().value(), result.newHandValue - 1.0);
}

// On this table a hand of nothing is worth 0 when stood on, so a new deal
// is chosen exactly when a fresh hand is worth more than its bet. The value
// found must agree with the choices made with it: in Joker Poker a fresh
// hand is worth more than a bet, and every hand of nothing is thrown back.
TEST(OptimalReturn, AsDealoraTheNewHandValueAgreesWithTheChoicesMadeWithIt)
{
    for (const Variant variant : {Variant::JokerPoker, Variant::JacksOrBetter, Variant::DeucesWild}) {
        SCOPED_TRACE(static_cast<int>(variant));
        const DrawCounts& tables = DrawCounts::of(variant);
        const Pays pays = Pays::ofGame(variant);
        const OptimalReturn result = optimalReturn(tables, pays, 2, Charging::AsDealora);
        EXPECT_EQ(result.newDealShare > 0.0, result.newHandValue > 1.0);
        EXPECT_NEAR(std::accumulate(result.probability.begin(), result.probability.end(), 0.0), 1.0, 1e-12);
        if (variant != Variant::JokerPoker)
            continue;
        EXPECT_GT(result.newHandValue, 1.0);
        const HoldAnalyzer table(tables, pays, Charging::AsDealora, result.newHandValue);
        const HandAnalysis nothing = *table.analyze(hand("2H", "7B", "9V", "4K", "6V"));
        EXPECT_TRUE(nothing.best().newDeal);
        EXPECT_GT(nothing.best().value(), nothing.hold(31u).value());
    }
}

}  // namespace
}  // namespace dealora::holdanalyzer_test
