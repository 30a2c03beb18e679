// The round controller through the real main form: input arriving during
// the pauses of a round, and money at the limit.
#include "core/platform/termination.h"
#include "core/rules/money.h"
#include "gridora_testing.h"

#include <functional>
#include <gtest/gtest.h>

namespace gridora::roundcontroller_test {
namespace {

using testing::cards;
using testing::FormTest;

// A pair of queens on the first row, held through the draw, with the jacks
// meter about to pay a bonus of 24: one round that deals, draws, pays a
// bonus and counts a win of 25 into a credit of 98.
const char* const QueensGrid = "AH 6H QH 1B QV 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B QK 9H 6B 7B 1K 9K 5V";
constexpr int CreditAfterRound = 100 - 2 + 25;

// Where in that round an input arrives.
struct PausePoint {
    const char* name;
    std::function<bool(TGridora&, int ms)> at;
};
const PausePoint Points[] = {
    {"deal", [](TGridora& f, int ms) { return ms == f.state().DealDelay && f.state().RoundPhase == 1; }},
    {"draw", [](TGridora& f, int ms) { return ms == f.state().DealDelay && f.state().RoundPhase == 2; }},
    {"bonus payout", [](TGridora&, int ms) { return ms == 100; }},
    {"win count", [](TGridora&, int ms) { return ms == 30; }},
};

class DuringPauses : public FormTest {
protected:
    // Plays the round; `inPause` runs once, at the first pause that `at` picks.
    // Stops early when the game has closed.
    void playRound(const PausePoint& point, const std::function<void()>& inPause)
    {
        bool done = false;
        form->setPauseFunction([&, this](int ms) {
            if (!done && point.at(*form, ms)) {
                done = true;
                inPause();
            }
            core::Pause::processEvents();
        });
        testing::useOption(*form, &Options::AdditionalGame, NoGame);   // the win is counted straight in
        credit(1);
        click(QStringLiteral("d1"));
        testing::useMeter(*form, &BonusMeters::JacksBonus, 24);
        testing::useMeter(*form, &BonusMeters::JacksMeter, 100);
        script(QueensGrid);
        click(QStringLiteral("deck"));
        if (form->creditAtClose())
            return;
        std::vector<int> again = cards(QueensGrid);
        again.erase(again.begin() + 4);
        again.erase(again.begin() + 2);
        script(again);
        click(QStringLiteral("deck"));
        ASSERT_TRUE(done) << "no pause at " << point.name;
    }
};

// Exit and the close button wait for the running step: what it pays is in
// the credit when the game closes, and a deal is never left half dealt.
TEST_F(DuringPauses, ExitAndCloseTakeEffectWhenTheStepEnds)
{
    for (const char* button : {"BtnExit", "clos"}) {
        for (const PausePoint& point : Points) {
            SCOPED_TRACE(std::string(button) + " during the " + point.name);
            SetUp();
            bool pendingInPause = false;
            // The table as it stands when "Exit?" comes up: the step is over.
            int phaseAsked = -1, creditAsked = -1;
            bool fullGridAsked = false;
            QString l3Asked, l5Asked;
            asker.decide = [&] {
                phaseAsked = form->state().RoundPhase;
                creditAsked = form->state().purse.Credit;
                fullGridAsked = true;
                for (int cell = 1; cell <= 25; ++cell)
                    fullGridAsked = fullGridAsked && form->state().grid.card(cell) != EmptyCard;
                l3Asked = text(QStringLiteral("l3"));
                l5Asked = text(QStringLiteral("l5"));
                return true;
            };
            playRound(point, [&] {
                click(QString::fromLatin1(button));
                pendingInPause = form->state().exitPending() && !form->creditAtClose();
            });
            EXPECT_TRUE(pendingInPause);
            ASSERT_TRUE(form->creditAtClose().has_value());
            EXPECT_EQ(*form->creditAtClose(), form->state().purse.Credit);
            EXPECT_EQ(creditAsked, form->state().purse.Credit);
            EXPECT_FALSE(form->state().exitPending());
            if (std::string_view(point.name) == "deal") {
                // Asked in the hold phase, every card dealt and scored.
                EXPECT_EQ(form->state().purse.Credit, 99);
                EXPECT_EQ(phaseAsked, 1);
                EXPECT_TRUE(fullGridAsked);
                EXPECT_EQ(l3Asked, QStringLiteral("*"));   // the queens keep their marks
                EXPECT_EQ(l5Asked, QStringLiteral("*"));
            } else {
                EXPECT_EQ(form->state().purse.Credit, CreditAfterRound);
                EXPECT_EQ(phaseAsked, 0);
                EXPECT_EQ(form->state().Jackpot, 10013);
            }
            EXPECT_EQ(testing::roundFault(*form), "");
        }
    }
}

// Every other control clicked (left and right) in the middle of a step
// changes nothing the step is doing: the round ends as it would have, and
// only the credit bought meanwhile is added.
TEST_F(DuringPauses, ABurstOfClicksLeavesTheRoundWhole)
{
    QStringList names{"deck", "BtnBet", "BtnBet2", "BtnKred", "CB1", "CB2", "CB3", "CB4", "gamehint", "royal",
                      "BtnOptio", "BtnTotal", "BtnHelp", "tarvel", "ButTake", "ButDubl"};
    for (int k = 1; k <= 25; ++k)
        names << QStringLiteral("i%1").arg(k) << QStringLiteral("l%1").arg(k);
    for (int k = 1; k <= 24; ++k)
        names << QStringLiteral("d%1").arg(k);
    for (const PausePoint& point : Points) {
        SCOPED_TRACE(point.name);
        SetUp();
        int phaseBefore = -1, phaseAfter = -1;
        std::string faultInPause;
        playRound(point, [&] {
            phaseBefore = form->state().RoundPhase;
            for (const QString& name : names)
                for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
                    pressWhereShown(name, b);
            phaseAfter = form->state().RoundPhase;
            if (form->state().purse.Credit != form->state().ledger.expectedCredit() || !testing::noCardTwice(form->state().grid))
                faultInPause = "money or cards broken inside the step";
        });
        EXPECT_EQ(phaseBefore, phaseAfter);
        EXPECT_EQ(faultInPause, "");
        EXPECT_EQ(form->state().TotalBet, 1);
        EXPECT_EQ(form->state().purse.Credit, CreditAfterRound + 1100);   // one left and one right click on the credit
        EXPECT_EQ(form->state().RoundPhase, 0);
        EXPECT_EQ(form->state().stage(), RoundStage::Idle);
        EXPECT_TRUE(form->state().DealAutomatic);   // CB1 and CB2 each swapped the choice once
        EXPECT_FALSE(form->creditAtClose().has_value());
        EXPECT_EQ(testing::roundFault(*form), "");
    }
}

// At rest Exit acts at once; a close from the window system during a step
// waits like the buttons do.
TEST_F(DuringPauses, AtRestExitActsAtOnceAndAWindowCloseWaitsForTheStep)
{
    credit(1);
    click(QStringLiteral("BtnExit"));
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_EQ(*form->creditAtClose(), 100);

    SetUp();
    playRound(Points[3], [&] {
        EXPECT_FALSE(form->close());
        EXPECT_FALSE(form->creditAtClose().has_value());
    });
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_EQ(*form->creditAtClose(), CreditAfterRound);
}

// While a step runs, the Exit button waits for its end; a signal that comes
// after it in the same step decides how the game closes: without "Exit?"
// and without the bill, since nobody is there to answer either.
TEST_F(DuringPauses, ASignalAfterAWaitingExitButtonClosesWithoutAsking)
{
    core::setTerminationRequested(false);
    playRound(Points[1], [&] {
        click(QStringLiteral("BtnExit"));
        form->requestExit(ExitCause::Signal);
        EXPECT_FALSE(form->creditAtClose().has_value());
    });
    core::setTerminationRequested(false);
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_EQ(*form->creditAtClose(), CreditAfterRound);
    EXPECT_TRUE(asker.questions.isEmpty());
    EXPECT_TRUE(asker.shown.isEmpty());
}

// Every place the game adds money stops at the limit instead of wrapping.
TEST_F(FormTest, MoneyStopsAtTheLimit)
{
    constexpr int Limit = core::MoneyLimit;
    struct Case {
        const char* place;
        std::function<void()> act;
        std::function<int()> amount;
    };
    const Case cases[] = {
        {"a win counted into the credit",
         [this] {
             form->round().haveCredit(Limit - 2);
             form->round().haveWin(5);
             form->round().CollectWin();
         },
         [this] { return form->state().purse.Credit; }},
        {"the showcase paying every line",
         [this] {
             testing::useOption(*form, &Options::AdditionalGame, NoGame);
             click(QStringLiteral("BtnBet"));
             form->round().haveCredit(Limit - 100);
             click(QStringLiteral("royal"));
         },
         [this] { return form->state().purse.Credit; }},
        {"a bonus paid into the win",
         [this] {
             form->round().haveWin(Limit - 1);
             testing::useMeter(*form, &BonusMeters::JacksBonus, 4);
             form->round().PayJacksBonus();
         },
         [this] { return form->state().WinAmount; }},
        {"the jackpot raised by a bonus",
         [this] {
             testing::useJackpot(*form, Limit - 1);
             testing::useMeter(*form, &BonusMeters::FourKindBonus, 10);
             form->round().PayFourKindBonus();
         },
         [this] { return form->state().Jackpot; }},
        {"credit bought",
         [this] {
             form->round().haveStaked(Limit - 10);
             click(QStringLiteral("BtnKred"), Qt::RightButton);
         },
         [this] { return form->state().purse.StakedTotal; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        SetUp();
        c.act();
        EXPECT_EQ(c.amount(), Limit);
    }
    // The label shows the whole amount too.
    SetUp();
    form->round().haveCredit(Limit - 1);
    form->round().haveWin(3);
    form->round().CollectWin();
    EXPECT_EQ(text(QStringLiteral("LabelKred")), QStringLiteral("2147483647"));
}

}  // namespace
}  // namespace gridora::roundcontroller_test
