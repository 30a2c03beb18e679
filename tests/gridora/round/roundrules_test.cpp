// The round's decisions without a window: the input gate, how a final
// scoring is settled, and money at the limit.
#include "core/rules/money.h"
#include "gridora/round/bets.h"
#include "gridora/round/cues.h"
#include "gridora/round/roundrules.h"
#include "gridora/round/scoring.h"

#include <gtest/gtest.h>

namespace gridora::roundrules_test {
namespace {

// Every stage is listed here, and the gate test loops over this list only, so a stage added to
// RoundStage but not to this array goes unchecked there.
constexpr RoundStage AllStages[] = {RoundStage::Idle,        RoundStage::Dealing,     RoundStage::DealingByHand,
                                    RoundStage::Holding,     RoundStage::Drawing,     RoundStage::Scoring,
                                    RoundStage::PayingBonus, RoundStage::CountingWin, RoundStage::OfferingDoubleUp,
                                    RoundStage::Showcase,    RoundStage::ChoosingHand, RoundStage::PickingCard,
                                    RoundStage::TopPrize,    RoundStage::PlayingDoubleUp, RoundStage::JokerShuffle,
                                    RoundStage::JokerPicking, RoundStage::JokerPaying};

// Inputs that start something with pauses or touch the grid must never act
// while a step runs; Exit waits for it instead of cutting it off.
TEST(InputGate, NothingThatPlaysActsDuringAStepAndExitWaits)
{
    for (RoundStage stage : AllStages) {
        SCOPED_TRACE(static_cast<int>(stage));
        // The test does not hard-code which stages are busy: stepRunning's answer decides what
        // admit must do in that stage.
        const bool step = stepRunning(stage);
        // DealChoice is in neither this refuse list nor the always-act list below, so during a
        // step it is only required not to be deferred.
        for (Input input : {Input::Deck, Input::Cell, Input::Bets, Input::ShowcaseSpot, Input::Windows, Input::Options,
                            Input::DoubleUp, Input::Take, Input::Hand, Input::CardPick, Input::JokerPick}) {
            if (step) {
                // Only the busy case is checked here; outside a step these inputs depend on the
                // stage and are fixed case by case in WaitingStagesOpenWhatTheirPlayerMayDo.
                EXPECT_EQ(admit(stage, input), Verdict::Refuse) << static_cast<int>(input);
            }
        }
        // Exit's verdict depends on nothing but whether a step runs: Defer during one, Act
        // otherwise, in every stage.
        EXPECT_EQ(admit(stage, Input::Exit), step ? Verdict::Defer : Verdict::Act);
        // What no step reads acts at any time.
        for (Input input : {Input::Credit, Input::OrderChoice, Input::Hint, Input::WindowButtons, Input::Keys})
            EXPECT_EQ(admit(stage, input), Verdict::Act) << static_cast<int>(input);
        // Only Exit is ever deferred.
        for (Input input : {Input::Deck, Input::Cell, Input::Bets, Input::Credit, Input::DealChoice,
                            Input::OrderChoice, Input::Hint, Input::ShowcaseSpot, Input::Windows, Input::DoubleUp,
                            Input::Take, Input::Hand, Input::CardPick, Input::JokerPick, Input::WindowButtons,
                            Input::Options, Input::Keys})
            EXPECT_NE(admit(stage, input), Verdict::Defer);
    }
}

TEST(InputGate, WaitingStagesOpenWhatTheirPlayerMayDo)
{
    // Each row fixes the verdict for one stage and input pair; pairs not listed are bound only by
    // the rules of the first gate test.
    struct Case {
        RoundStage stage;
        Input input;
        Verdict verdict;
    };
    const Case cases[] = {
        {RoundStage::Idle, Input::Deck, Verdict::Act},
        {RoundStage::Holding, Input::Deck, Verdict::Act},
        {RoundStage::Holding, Input::Bets, Verdict::Act},
        {RoundStage::Holding, Input::ShowcaseSpot, Verdict::Act},
        {RoundStage::DealingByHand, Input::Cell, Verdict::Act},
        {RoundStage::DealingByHand, Input::Deck, Verdict::Refuse},
        {RoundStage::DealingByHand, Input::Bets, Verdict::Refuse},
        {RoundStage::DealingByHand, Input::DealChoice, Verdict::Refuse},   // the hand keeps its way
        {RoundStage::OfferingDoubleUp, Input::DoubleUp, Verdict::Act},
        {RoundStage::Idle, Input::DoubleUp, Verdict::Refuse},
        {RoundStage::OfferingDoubleUp, Input::Take, Verdict::Act},
        {RoundStage::OfferingDoubleUp, Input::Hand, Verdict::Refuse},
        {RoundStage::ChoosingHand, Input::Hand, Verdict::Act},
        {RoundStage::ChoosingHand, Input::Take, Verdict::Act},      // the coin may be left alone
        {RoundStage::ChoosingHand, Input::DoubleUp, Verdict::Refuse},
        {RoundStage::PickingCard, Input::CardPick, Verdict::Act},
        {RoundStage::PickingCard, Input::Take, Verdict::Refuse},    // a card step is played out
        {RoundStage::PickingCard, Input::Cell, Verdict::Refuse},
        {RoundStage::TopPrize, Input::Take, Verdict::Act},
        {RoundStage::TopPrize, Input::DoubleUp, Verdict::Refuse},
        {RoundStage::TopPrize, Input::Hand, Verdict::Refuse},
        {RoundStage::JokerShuffle, Input::JokerPick, Verdict::Refuse},
        {RoundStage::JokerShuffle, Input::Deck, Verdict::Refuse},
        {RoundStage::JokerShuffle, Input::Bets, Verdict::Refuse},
        {RoundStage::JokerShuffle, Input::Exit, Verdict::Act},
        {RoundStage::JokerPicking, Input::JokerPick, Verdict::Act},
        {RoundStage::JokerPicking, Input::Cell, Verdict::Refuse},
        {RoundStage::Holding, Input::JokerPick, Verdict::Refuse},   // a cell click in the hold phase only marks
        {RoundStage::Holding, Input::CardPick, Verdict::Refuse},
        // The options change what a round reads: only between rounds.
        {RoundStage::Idle, Input::Options, Verdict::Act},
        {RoundStage::Holding, Input::Options, Verdict::Refuse},
        {RoundStage::DealingByHand, Input::Options, Verdict::Refuse},
        {RoundStage::OfferingDoubleUp, Input::Options, Verdict::Refuse},
        {RoundStage::ChoosingHand, Input::Options, Verdict::Refuse},
        {RoundStage::JokerPicking, Input::Options, Verdict::Refuse},
        // The bill, the help and the about box read nothing a game changes.
        {RoundStage::Holding, Input::Windows, Verdict::Act},
        {RoundStage::OfferingDoubleUp, Input::Windows, Verdict::Act},
    };
    // A failing row prints its stage and input as integer values so the row can be found.
    for (const Case& c : cases)
        EXPECT_EQ(admit(c.stage, c.input), c.verdict)
            << "stage " << static_cast<int>(c.stage) << " input " << static_cast<int>(c.input);
}

TEST(RoundRules, FinalScoringIsSettledByTheWinAndTheAdditionalGame)
{
    // From the rows: a zero win is NoWin with Nocomb and 2000 ms whatever the additional game is.
    // A win of 7 gets Halt and 1000 ms, and it is counted straight in with additional game 5 but
    // offered for double-up with 1 or 4.
    struct Case {
        int win, additionalGame;
        Settlement::Outcome outcome;
        Cue cue;
        int pauseMs;
    };
    const Case cases[] = {
        {0, 1, Settlement::Outcome::NoWin, Cue::Nocomb, 2000},
        {0, 5, Settlement::Outcome::NoWin, Cue::Nocomb, 2000},
        {7, 5, Settlement::Outcome::CountWin, Cue::Halt, 1000},
        {7, 1, Settlement::Outcome::OfferDoubleUp, Cue::Halt, 1000},
        {7, 4, Settlement::Outcome::OfferDoubleUp, Cue::Halt, 1000},
    };
    for (const Case& c : cases) {
        // The trace packs both inputs into one number: win 7 with game 4 shows as 74, and a zero
        // win with game 5 shows as 5.
        SCOPED_TRACE(c.win * 10 + c.additionalGame);
        const Settlement s = settleWin(c.win, c.additionalGame);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.cue, c.cue);
        EXPECT_EQ(s.pauseMs, c.pauseMs);
    }
}

TEST(RoundRules, MetersPayOnlyAfterTheDraw)
{
    BonusMeters m;
    // Both meters start at 110, above the threshold, so in the first checks only the phase
    // decides.
    m.JacksMeter = 110;
    m.FourKindMeter = 110;
    // Phases 0 and 1 pay nothing even with full meters, while phase 2 pays both.
    for (int phase : {0, 1}) {
        const BonusesDue due = bonusesDue(m, phase);
        EXPECT_FALSE(due.jacks || due.fourKind) << phase;
    }
    EXPECT_TRUE(bonusesDue(m, 2).jacks && bonusesDue(m, 2).fourKind);
    // The threshold is strict: 100 is not enough, 110 is.
    m.JacksMeter = 100;   // pays above 100, not at it
    EXPECT_FALSE(bonusesDue(m, 2).jacks);
}

TEST(RoundRules, DealNeedsABetAndTheCreditForIt)
{
    // A zero bet is refused even with 500 to hand, 11 against a bet of 12 falls one short, and an
    // equal amount suffices.
    EXPECT_FALSE(dealFunded(500, 0));
    EXPECT_FALSE(dealFunded(11, 12));
    EXPECT_TRUE(dealFunded(12, 12));
    // From 0 the phase goes to 1, then it alternates between 1 and 2 and never returns to 0.
    EXPECT_EQ(nextRoundPhase(0), 1);
    EXPECT_EQ(nextRoundPhase(1), 2);
    EXPECT_EQ(nextRoundPhase(2), 1);
}

// Money the rules add stops at the limit instead of wrapping to a negative.
TEST(MoneyAtTheLimit, BoughtCreditAndBonusAmounts)
{
    {
        CreditBook book;
        // Fifty below the limit, an unclamped add of 100 or 1000 would pass MoneyLimit. The return
        // still reports the amount granted while StakedTotal stops at the limit.
        book.StakedTotal = core::MoneyLimit - 50;
        EXPECT_EQ(book.addCredit(false), 100);
        EXPECT_EQ(book.StakedTotal, core::MoneyLimit);
        EXPECT_EQ(book.addCredit(true), 1000);
        EXPECT_EQ(book.StakedTotal, core::MoneyLimit);
        // At this credit the normal button grants nothing: it returns 0 and leaves Credit as it
        // was.
        book.Credit = 999900;   // the credit button's own cap
        EXPECT_EQ(book.addCredit(false), 0);
        EXPECT_EQ(book.Credit, 999900);
    }
    struct Case {
        BonusMeters::Kind kind;
        int bet;
    };
    // Each kind starts 3 below the limit with a different bet, 5 for jacks and 99 for four of a
    // kind, so any feeding larger than 3 must clamp.
    for (const Case c : {Case{BonusMeters::Kind::Jacks, 5}, Case{BonusMeters::Kind::FourKind, 99}}) {
        BonusMeters m;
        core::EvalState eval;
        // The reference points at whichever bonus field the kind feeds, so one assertion covers
        // both kinds.
        int& amount = c.kind == BonusMeters::Kind::Jacks ? m.JacksBonus : m.FourKindBonus;
        amount = core::MoneyLimit - 3;
        m.AddToBonus(c.kind, c.bet, eval);
        EXPECT_EQ(amount, core::MoneyLimit);
    }
}

}  // namespace
}  // namespace gridora::roundrules_test
