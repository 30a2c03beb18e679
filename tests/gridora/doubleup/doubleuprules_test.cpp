// The double-up's rules without a window: the series and its ladder (the
// pyramid and the picture show), the choice of game, the coin and the two
// card games.
#include "core/rules/money.h"
#include "gridora/doubleup/cardgames.h"
#include "gridora/doubleup/coingame.h"
#include "gridora/doubleup/pyramid.h"
#include "gridora/doubleup/series.h"
#include "gridora/round/cues.h"
#include "gridora/pictureshow/pictureshow.h"
#include "gridora/round/grid.h"
#include "gridora_testing.h"

#include <gtest/gtest.h>

namespace gridora::doubleuprules_test {
namespace {

using testing::card;

TEST(DoubleUpSeries, DoublesFourTimesThenPaysFiftyTimesTheBase)
{
    DoubleUpSeries series;
    EXPECT_TRUE(series.begin(10));
    EXPECT_FALSE(series.begin(999));   // a running series keeps its base
    int amount = 10;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        amount = series.winStep(amount);
        seen.push_back(amount);
    }
    EXPECT_EQ(seen, (std::vector<int>{20, 40, 80, 160, 500}));
    EXPECT_TRUE(series.atTop());
    series.reset();
    EXPECT_FALSE(series.running());
}

// A base of a third of the limit would give a top prize of fifty thirds of it, so topPrize is
// capped at MoneyLimit, and a step from one below the limit stops at the limit instead of doubling
// past it.
TEST(DoubleUpSeries, StakesSaturateAtTheMoneyLimit)
{
    DoubleUpSeries series;
    series.begin(core::MoneyLimit / 3);
    EXPECT_EQ(series.topPrize(), core::MoneyLimit);
    EXPECT_EQ(series.winStep(core::MoneyLimit - 1), core::MoneyLimit);
}

// The scripted draws 0, 0, 3, 2 trace as follows: the first press refuses both zeros and returns
// 3, the second returns 2, and the three fixed games return themselves without drawing, so the
// count stays at 4.
TEST(DoubleUpSeries, RandomChoiceDrawsAgainOnZeroAndFixedChoicesDrawNothing)
{
    core::ScriptedRandom random({0, 0, 3, 2});
    EXPECT_EQ(gameOfPress(RandomGame, random), 3);
    EXPECT_EQ(gameOfPress(RandomGame, random), 2);
    for (int game : {CoinGame, BigSmallGame, RedBlackGame})
        EXPECT_EQ(gameOfPress(game, random), game);
    EXPECT_EQ(random.draws(), 4);
}

// A roll of 1 wins and 0 loses. A win below step 5 cues Eshand and a win at step 5 cues Oo, while
// a loss cues nothing. The picture ending in M goes to the clicked hand on a win and to the other
// hand on a loss.
TEST(CoinGame, OutcomeCuesAndPictures)
{
    struct Case {
        int roll, stepIfWon;
        Hand hand;
        bool won;
        Cue cue;
        const char *clicked, *other;
    };
    const Case cases[] = {
        {0, 1, Hand::Right, false, Cue::No, "HandRL", "HandLLM"},
        {0, 5, Hand::Left, false, Cue::No, "HandLL", "HandRLM"},
        {1, 4, Hand::Right, true, Cue::Eshand, "HandRLM", "HandLL"},
        {1, 5, Hand::Left, true, Cue::Oo, "HandLLM", "HandRL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        core::ScriptedRandom random({c.roll});
        const CoinReveal r = chooseHand(c.hand, c.stepIfWon, random);
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.cue, c.cue);
        EXPECT_STREQ(r.clickedPicture, c.clicked);
        EXPECT_STREQ(r.otherPicture, c.other);
    }
}

// The dealer's joker loses to any pick, while the player's joker beats even the dealer's ace.
// Equal ranks tie whatever the suit, a queen beats a jack, and the card of rank 1 beats a 9 but
// loses to it when the roles swap.
TEST(CardGames, BigSmallRanksWithTheJokerLowForTheDealerAndHighForThePlayer)
{
    struct Case {
        const char *dealer, *picked;
        PickOutcome outcome;
    };
    const Case cases[] = {
        {"PP", "2H", PickOutcome::Won},  {"PP", "AK", PickOutcome::Won},  {"AH", "PP", PickOutcome::Won},
        {"9H", "1V", PickOutcome::Won},  {"1V", "9H", PickOutcome::Lost}, {"KB", "KV", PickOutcome::Tie},
        {"AH", "AK", PickOutcome::Tie},  {"2K", "2H", PickOutcome::Tie},  {"JH", "QK", PickOutcome::Won},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bigSmallOutcome(card(c.dealer), card(c.picked)), c.outcome) << c.dealer << " " << c.picked;
}

// A pick wins only when its colour class differs from the dealer's card, as 2H against KB does,
// and loses when it matches, as against KV. A joker on either side wins.
TEST(CardGames, RedBlackByColourClassWithTheJokerWinningBothWays)
{
    struct Case {
        const char *dealer, *picked;
        PickOutcome outcome;
    };
    const Case cases[] = {
        {"2H", "KB", PickOutcome::Won},  {"2H", "KV", PickOutcome::Lost}, {"2K", "AV", PickOutcome::Won},
        {"2K", "AB", PickOutcome::Lost}, {"PP", "AB", PickOutcome::Won},  {"PP", "AK", PickOutcome::Won},
        {"5V", "PP", PickOutcome::Won},  {"5H", "PP", PickOutcome::Won},
    };
    for (const Case& c : cases)
        EXPECT_EQ(redBlackOutcome(card(c.dealer), card(c.picked)), c.outcome) << c.dealer << " " << c.picked;
    // The prompt names the colour opposite the dealer's card, and asks for any card when the
    // dealer shows the joker.
    EXPECT_STREQ(redBlackPrompt(colourOf(card("QB"))), "Choose card red of suit.");
    EXPECT_STREQ(redBlackPrompt(colourOf(card("QV"))), "Choose card black of suit.");
    EXPECT_STREQ(redBlackPrompt(colourOf(card("PP"))), "Choose any card.");
}

TEST(CardGames, DrawsAvoidWhatTheyMust)
{
    const int dealer = card("7H");
    core::ScriptedRandom random({dealer, dealer, card("8H")});
    // Both draws equal to the dealer's 7H are refused, so the third draw, 8H, is returned.
    EXPECT_EQ(drawPickedCard(dealer, random), card("8H"));

    PickCards picks{card("8H"), EmptyCard, card("9K"), EmptyCard, EmptyCard};
    // After a tie the dealer's new card may repeat his old one, never a pick.
    core::ScriptedRandom tie({card("8H"), card("9K"), dealer});
    // The draws 8H and 9K are refused because both are already picked, but the dealer's own 7H is
    // accepted.
    EXPECT_EQ(drawDealerAfterTie(picks, tie), dealer);

    // The reveal fills the empty cells in order, unlike the dealer's and
    // every other pick cell's card.
    core::ScriptedRandom fill({dealer, card("9K"), card("2B"), card("2B"), card("8H"), card("3B"), card("4B")});
    // The draws 7H and 9K are refused, 2B fills cell 1, and the second 2B is refused once it is in
    // use. Then 8H is refused, and 3B and 4B fill cells 3 and 4.
    fillUnpickedCells(picks, dealer, fill);
    EXPECT_EQ(picks, (PickCards{card("8H"), card("2B"), card("9K"), card("3B"), card("4B")}));
}

// A frame lasts 100 ms per frame number, so frame 0 takes none. Picture names join "g", the set
// and the step, and set 6 or step 0 yields an empty name.
TEST(Pyramid, TheTopFrameLingersAndThePicturesFollowSetAndStep)
{
    EXPECT_EQ(pyramidFrameMs(0), 0);
    EXPECT_EQ(pyramidFrameMs(1), 100);
    EXPECT_EQ(pyramidFrameMs(5), 500);
    EXPECT_EQ(showPictureName(2, 3), "g23");
    EXPECT_EQ(showPictureName(5, 5), "g55");
    EXPECT_EQ(showPictureName(1, 0), "");
    EXPECT_EQ(showPictureName(6, 1), "");
}

}  // namespace
}  // namespace gridora::doubleuprules_test
