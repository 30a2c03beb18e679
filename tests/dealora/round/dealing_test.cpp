// The deal and the draw: distinct cards, the decks of the variants, the
// luck setting and the ends of its redraw loops.
#include "dealora/round/dealing.h"

#include "core/rules/evaluator.h"
#include "core/rules/random.h"
#include "tests/core/rules/handclassprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace dealora::dealing_test {
namespace {

bool distinct(const Hand& h) { return std::set<int>(h.begin(), h.end()).size() == 5; }

// The game's own luck test: joker wild, or deuces wild with pairs not counting.
struct LuckTest {
    core::CardPictureTable names;
    core::EvalState state;
    bool deuces = false;
    int calls = 0;
    core::HandClass operator()(const Hand& hand)
    {
        ++calls;
        std::array<core::CardValue, 5> values;
        for (int i = 0; i < 5; ++i)
            values[i] = names.value(hand[i]);
        core::evaluateHand(values, deuces ? core::WildMode::Deuces : core::WildMode::Joker, false,
                           deuces ? core::EvalForm::DeucesLuck : core::EvalForm::Plain, state);
        return state.Combination;
    }
};

// Many deals and draws from a fixed-seed engine in every deck and luck setting.
TEST(Dealing, HandsNeverRepeatACardAndKeepToTheirDeck)
{
    struct Case {
        bool jokerDeck, deucesWild;
        int luck;
    };
    const Case cases[] = {{true, false, 0},  {false, false, 0}, {false, true, 0},
                          {true, false, 100}, {false, false, -100}, {false, true, 100}};
    for (const Case& c : cases) {
        core::ScriptedRandom random({}, 99);
        Dealer dealer(random);
        LuckTest luck;
        luck.deuces = c.deucesWild;
        const DealRules rules{c.jokerDeck, c.deucesWild, c.luck};
        int roll = 0;
        for (int n = 0; n < 1500; ++n) {
            const Hand dealt = dealer.firstDeal(rules, roll, std::ref(luck));
            ASSERT_TRUE(distinct(dealt));
            HeldCards held{};
            for (int i = 0; i < 5; ++i)
                held[i] = (n >> i) & 1;
            const Hand drawn = dealer.draw(dealt, held, rules, roll, std::ref(luck));
            ASSERT_TRUE(distinct(drawn));
            for (int i = 0; i < 5; ++i) {
                if (held[i]) {
                    ASSERT_EQ(drawn[i], dealt[i]);
                } else {
                    // A discarded card never comes back in the same draw.
                    ASSERT_EQ(std::count(dealt.begin(), dealt.end(), drawn[i]), 0);
                }
            }
            if (!c.jokerDeck) {
                ASSERT_EQ(std::count(dealt.begin(), dealt.end(), core::JokerCode), 0);
                ASSERT_EQ(std::count(drawn.begin(), drawn.end(), core::JokerCode), 0);
            }
        }
    }
}

TEST(Dealing, RepeatedAndForbiddenCardsAreDrawnAgain)
{
    // Roll, then: joker (no joker deck), 5, 5 again, 6, 7, 8, 9.
    core::ScriptedRandom random({10, 0, 5, 5, 6, 7, 8, 9});
    Dealer dealer(random);
    int roll = -1;
    LuckTest luck;
    const Hand hand = dealer.firstDeal({false, false, 0}, roll, std::ref(luck));
    EXPECT_EQ(hand, (Hand{5, 6, 7, 8, 9}));
    EXPECT_EQ(roll, 10);
    EXPECT_EQ(luck.calls, 0);   // no luck setting, no evaluation
    EXPECT_EQ(random.reseedCount(), 1);
}

TEST(Dealing, DrawSkipsDiscardedHeldAndNewCards)
{
    // Position 2: 2 (discarded), 3 (held), then 10. Position 4: 10 (just
    // dealt), 4 (discarded), then 11. Position 5: 12.
    core::ScriptedRandom random({2, 3, 10, 10, 4, 11, 12});
    Dealer dealer(random);
    int roll = 50;
    LuckTest luck;
    const Hand drawn =
        dealer.draw({1, 2, 3, 4, 5}, {true, false, true, false, false}, {true, false, 0}, roll, std::ref(luck));
    EXPECT_EQ(drawn, (Hand{1, 10, 3, 11, 12}));
    EXPECT_EQ(roll, 50);
    EXPECT_EQ(luck.calls, 0);
}

// With the setting at +-100 every roll but 100 forces the test; the hand that
// comes out then meets it, unless the loop had to give up.
TEST(DealingLuck, FullSettingsDecideEveryFirstDealTheRollAllows)
{
    struct Case {
        bool jokerDeck, deucesWild;
        int luck;
    };
    const Case cases[] = {{true, false, 100}, {true, false, -100}, {false, true, 100}, {false, true, -100}};
    for (const Case& c : cases) {
        core::ScriptedRandom random({}, 7);
        Dealer dealer(random);
        LuckTest luck;
        luck.deuces = c.deucesWild;
        int forced = 0, roll = 0;
        for (int n = 0; n < 1000; ++n) {
            const Hand hand = dealer.firstDeal({c.jokerDeck, c.deucesWild, c.luck}, roll, std::ref(luck));
            if (roll >= 100)
                continue;
            ++forced;
            if (dealer.lastGaveUp()) {
                // Only a first card that is the joker (it stays) defeats a
                // negative setting: every hand with it is a pair at least.
                ASSERT_LT(c.luck, 0);
                ASSERT_EQ(hand[0], core::JokerCode);
                continue;
            }
            const core::HandClass combination = luck(hand);
            if (c.luck > 0)
                ASSERT_NE(combination, core::HandClass::Nothing) << "luck " << c.luck;
            else
                ASSERT_EQ(combination, core::HandClass::Nothing) << "luck " << c.luck;
        }
        EXPECT_GT(forced, 950);
    }
}

TEST(DealingLuck, PositiveSettingFadesInJokerDrawsButNotInDeuces)
{
    // The classes the luck test sees, one a call; the last one repeats.
    auto stub = [](std::vector<core::HandClass> classes, int& calls) {
        return [classes, &calls](const Hand&) { return classes[std::min<size_t>(calls++, classes.size() - 1)]; };
    };
    using enum core::HandClass;
    const HeldCards held{true, true, true, true, false};
    const Hand dealt{1, 2, 3, 4, 5};
    {
        // Joker wild: each test takes a fresh roll; 100 ends the favour
        // although the hand is still nothing.
        core::ScriptedRandom random({6, 100, 7});
        Dealer dealer(random);
        int roll = 0, calls = 0;
        const Hand drawn = dealer.draw(dealt, held, {true, false, 100}, roll, stub({Nothing}, calls));
        EXPECT_EQ(drawn, (Hand{1, 2, 3, 4, 7}));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(roll, 100);
    }
    {
        // Deuces wild: the roll stays, the draw repeats until the class comes.
        core::ScriptedRandom random({6, 7, 8});
        Dealer dealer(random);
        int roll = 0, calls = 0;
        const Hand drawn = dealer.draw(dealt, held, {false, true, 100}, roll, stub({Nothing, Nothing, ThreeOfAKind}, calls));
        EXPECT_EQ(drawn, (Hand{1, 2, 3, 4, 8}));
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(roll, 0);
    }
}

// Held cards that can never meet the test must not hang the game.
TEST(DealingLuck, RedrawLoopsEnd)
{
    core::ScriptedRandom random({}, 3);
    Dealer dealer(random);
    int calls = 0;
    auto never = [&calls](const Hand&) { ++calls; return core::HandClass::FourOfAKind; };
    int roll = 0;

    // Four of a kind held against a negative setting.
    const Hand drawn = dealer.draw({1, 14, 27, 40, 5}, {true, true, true, true, false}, {true, false, -100}, roll, never);
    EXPECT_TRUE(dealer.lastGaveUp());
    EXPECT_EQ(dealer.lastRedeals(), Dealer::MaxLuckRedeals);
    EXPECT_TRUE(distinct(drawn));

    // Nothing replaced: no test at all.
    calls = 0;
    const Hand same = dealer.draw({1, 14, 27, 40, 5}, {true, true, true, true, true}, {true, false, -100}, roll, never);
    EXPECT_EQ(same, (Hand{1, 14, 27, 40, 5}));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(dealer.lastGaveUp());

    // A first deal whose test can never pass.
    roll = 0;
    dealer.firstDeal({true, false, -100}, roll, never);
    if (roll < 100) {
        EXPECT_TRUE(dealer.lastGaveUp());
    }
}

}  // namespace
}  // namespace dealora::dealing_test
