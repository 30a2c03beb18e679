// The find-the-joker bonus at the real table, after a round with a
// "5 of a kind".
#include "gridora_testing.h"

#include "core/platform/termination.h"

#include <gtest/gtest.h>

namespace gridora::jokerbonusflow_test {
namespace {

using testing::cards;

class JokerBonus : public testing::FormTest {
protected:
    // The showcase grid has a "5 of a kind"; its win is counted straight in,
    // and the round's end starts the bonus.
    void bonusAfterShowcase()
    {
        testing::useOption(*form, &Options::AdditionalGame, NoGame);
        click(QStringLiteral("BtnBet"));
        click(QStringLiteral("royal"));
        ASSERT_TRUE(form->Timer2().isActive());
        ASSERT_EQ(form->state().stage(), RoundStage::JokerShuffle);
        holdTimers();
    }
    // At time scale 0 the shuffle's timers fire at every turn of the event
    // loop; the tests tick them by hand instead.
    void holdTimers()
    {
        form->Timer2().stop();
        form->Timer3().stop();
    }
    void endShuffle()
    {
        form->Timer3Timer();
        ASSERT_TRUE(form->state().jokerPickAwaited());
        ASSERT_EQ(text(QStringLiteral("Label20")), QStringLiteral("Find Joker."));
    }
    // Picks at `cell`; the joker is found when `found`.
    void pick(int cell, bool found)
    {
        random.push(found ? 0 : 1);
        click(QStringLiteral("i%1").arg(cell));
    }
};

TEST_F(JokerBonus, ThreeFindsPayTheJackpotInThirdsThenItIsBackAtTenThousand)
{
    bonusAfterShowcase();
    testing::useJackpot(*form, 10000);
    std::vector<int> paid;
    for (int find = 0; find < 3; ++find) {
        endShuffle();
        const int credit = form->state().purse.Credit;
        pick(12 + find, true);
        holdTimers();
        paid.push_back(form->state().purse.Credit - credit);
    }
    EXPECT_EQ(paid, (std::vector<int>{3333, 3333, 3334}));
    EXPECT_EQ(form->state().Jackpot, 10000);
    EXPECT_EQ(text(QStringLiteral("RxLabel20")), QStringLiteral("10000"));
    EXPECT_EQ(form->state().JackpotDivisor, 3);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_FALSE(visible(QStringLiteral("jpota")));
    EXPECT_FALSE(form->state().TableLocked);
}

// A kept jackpot of absurd size: the find is paid at once, not one credit
// at a time for hours.
TEST_F(JokerBonus, AHugeFindIsPaidAtOnce)
{
    bonusAfterShowcase();
    testing::useJackpot(*form, 2100000000);
    endShuffle();
    const int credit = form->state().purse.Credit;
    pauses.clear();
    pick(12, true);
    holdTimers();
    EXPECT_EQ(form->state().purse.Credit - credit, 700000000);
    EXPECT_EQ(form->state().Jackpot, 1400000000);
    EXPECT_LT(pauses.size(), 20u);
}

// A signal while the joker runs, or while it waits to be found, ends the
// game at once; the jackpot is kept.
TEST_F(JokerBonus, ASignalDuringTheBonusEndsTheGame)
{
  for (bool shuffling : {true, false}) {
    SCOPED_TRACE(shuffling);
    SetUp();
    core::setTerminationRequested(false);
    bonusAfterShowcase();
    testing::useJackpot(*form, 25000);
    if (!shuffling)
        endShuffle();
    form->requestExit(ExitCause::Signal);
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_TRUE(asker.questions.isEmpty());
    EXPECT_TRUE(asker.shown.isEmpty());
    ASSERT_TRUE(form->keptAtClose().has_value());
    EXPECT_EQ(form->keptAtClose()->jbon, 25000);
  }
}

TEST_F(JokerBonus, AMissAfterAFindRaisesTheJackpotBackAndShowsWhereTheJokerWas)
{
    bonusAfterShowcase();
    testing::useJackpot(*form, 1200);
    endShuffle();
    pauses.clear();
    pick(13, true);
    holdTimers();
    EXPECT_EQ(form->state().Jackpot, 800);
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 30), 400);   // a payment below 800 is counted visibly
    endShuffle();
    QStringList shown;
    form->setPauseFunction([&](int ms) {
        if (ms == 2000)
            shown << picture(12) << picture(13) << picture(14);
        core::Pause::processEvents();
    });
    pick(13, false);
    EXPECT_EQ(shown, (QStringList{"PP", "AH", "AH"}));
    EXPECT_EQ(form->state().Jackpot, 10000);
    EXPECT_EQ(form->state().JackpotDivisor, 3);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
}

// The find is paid into the credit unit by unit, like any win: once the
// credit covers the bet, the "X" leaves the deck and the next round can be
// dealt (the monkey once found the deck shut after a find).
TEST_F(JokerBonus, AFindThatCoversTheBetOpensTheDeck)
{
    bonusAfterShowcase();
    testing::useJackpot(*form, 10000);
    form->round().haveCredit(0);
    ASSERT_TRUE(visible(QStringLiteral("labelDeal")));
    endShuffle();
    pick(12, true);
    holdTimers();
    endShuffle();
    pick(12, false);
    ASSERT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_EQ(form->state().purse.Credit, 3333);
    EXPECT_FALSE(visible(QStringLiteral("labelDeal")));
    EXPECT_EQ(testing::roundFault(*form), "");
    EXPECT_EQ(hand().aim(QStringLiteral("deck")).describe().toStdString(), "deck: pressed");
}

// Clicks on the three cells are picks only once the shuffle has ended.
TEST_F(JokerBonus, NoPickDuringTheShuffle)
{
    bonusAfterShowcase();
    const int credit = form->state().purse.Credit;
    pressWhereShown(QStringLiteral("i13"));
    pressWhereShown(QStringLiteral("deck"));
    pressWhereShown(QStringLiteral("BtnBet"));
    EXPECT_EQ(form->state().purse.Credit, credit);
    EXPECT_EQ(form->state().stage(), RoundStage::JokerShuffle);
}

TEST_F(JokerBonus, TwoFiveOfAKindLinesStartOneBonus)
{
    testing::useOption(*form, &Options::AdditionalGame, NoGame);
    credit(1);
    click(QStringLiteral("BtnBet"));
    // Row 3 and column 3 both make five of a kind through the joker in cell 13.
    script("AH 6H QH 1B 2K 3H 2H QB 7K JK KH KB PP KV KK 5B 1H QV 2V 9H 6B 7B QK 9K 5V");
    click(QStringLiteral("deck"));
    ASSERT_EQ(text(QStringLiteral("han3")), QStringLiteral("5 of a kind"));
    ASSERT_EQ(text(QStringLiteral("han8")), QStringLiteral("5 of a kind"));
    click(QStringLiteral("deck"));
    ASSERT_EQ(form->state().stage(), RoundStage::JokerShuffle);
    holdTimers();
    EXPECT_FALSE(form->state().FiveKindFlag);
    endShuffle();
    pick(12, false);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_FALSE(form->Timer2().isActive());
}

TEST_F(JokerBonus, TheShufflePhaseCarriesOverFromBonusToBonus)
{
    bonusAfterShowcase();
    form->round().haveShufflePhase(1);
    form->Timer2Timer();
    form->Timer2Timer();
    EXPECT_EQ(picture(14), QStringLiteral("PP"));
    EXPECT_EQ(picture(12), QStringLiteral("AH"));
    endShuffle();
    pick(12, true);   // the bonus plays again for the rest
    ASSERT_EQ(form->state().stage(), RoundStage::JokerShuffle);
    holdTimers();
    form->Timer2Timer();
    EXPECT_EQ(form->state().ShufflePhase, 1);
    EXPECT_EQ(picture(12), QStringLiteral("PP"));
    EXPECT_EQ(effectCount(QStringLiteral("card")), 3);
}

// The round's end starts the bonus before the end of the scoring would set
// the divisor of the new bonus: the bonus pays a third all the same.
TEST_F(JokerBonus, TheBonusPaysWithTheDivisorOfTheRoundThatFoundIt)
{
    click(QStringLiteral("gamehint"));   // the rules sheet off the grid
    form->round().haveJackpotDivisor(1);   // what an earlier run of the game may have left
    form->round().haveFiveKind();
    testing::useJackpot(*form, 9000);
    form->round().ResetRound();
    holdTimers();
    endShuffle();
    const int credit = form->state().purse.Credit;
    pick(14, true);
    EXPECT_EQ(form->state().purse.Credit - credit, 3000);
    EXPECT_EQ(form->state().JackpotDivisor, 2);
}

}  // namespace
}  // namespace gridora::jokerbonusflow_test
