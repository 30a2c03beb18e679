// Whole rounds through the real main form: offscreen, no waiting, scripted
// cards, recorded sound and pauses.
#include "gridora_testing.h"

#include <QDir>
#include "core/ui/gameview.h"
#include "handcursor.h"
#include "rulespanel.h"
#include "tablelayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace gridora::tgridora_test {
namespace {

using testing::cards;
using testing::FormTest;
using testing::NothingGrid;

class Round : public FormTest {
protected:
    // Credit in hundreds, then one bet on each of the twelve lines.
    void fundAndBetOneEach(int hundreds)
    {
        credit(hundreds);
        click(QStringLiteral("BtnBet"));
    }
    int linesShown()
    {
        int n = 0;
        for (int line = 1; line <= 12; ++line)
            n += visible(QStringLiteral("line%1").arg(line));
        return n;
    }
    bool gridEmpty()
    {
        for (int cell = 1; cell <= 25; ++cell)
            if (!picture(cell).isEmpty() || form->state().grid.card(cell) != EmptyCard)
                return false;
        return true;
    }
};

TEST_F(Round, StartsIdleWithTheRulesUp)
{
    EXPECT_EQ(picture(13), QString());
    EXPECT_EQ(item<core::CardItem>(QStringLiteral("deck"))->picture(), QStringLiteral("R1"));
    EXPECT_EQ(text(QStringLiteral("LabelKred")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("LabelBet")), QStringLiteral("0"));
    for (int k = 13; k <= 24; ++k)
        EXPECT_EQ(text(QStringLiteral("d%1").arg(k)), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("RxLabel20")), QStringLiteral("10000"));
    EXPECT_EQ(form->state().options.AdditionalGame, 1);
    EXPECT_TRUE(visible(QStringLiteral("labelDeal")));
    EXPECT_FALSE(item(QStringLiteral("deck"))->isEnabled());
    EXPECT_TRUE(form->Timer1().isActive());
    auto cb = [&](int k) { return item<CheckBoxItem>(QStringLiteral("CB%1").arg(k)); };
    EXPECT_TRUE(cb(1)->isChecked() && cb(3)->isChecked());
    EXPECT_EQ(cb(1)->captionColor(), colors::Lime);
    EXPECT_EQ(cb(2)->captionColor(), colors::Green);

    auto* rules = item<RulesPanel>(QStringLiteral("gamehint"));
    ASSERT_TRUE(rules->isVisible());
    const QStringList lines = rules->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("               The Game \"Gridora\""));
    EXPECT_EQ(lines[5], QStringLiteral("2.  Then choose your bet by pressing \"Bet +\" and \"Bet -\".  "));
    EXPECT_EQ(lines[24], QStringLiteral("                     BEST REGARDS!"));
    click(QStringLiteral("gamehint"));
    EXPECT_FALSE(rules->isVisible());
}

TEST_F(Round, EveryControlCarriesItsName)
{
    QStringList names{"LabelKred", "LabelBet", "BtnBet", "BtnBet2", "BtnKred", "deck", "labelDeal", "Imblock",
                      "imDublBlock", "bonusJB", "bonusK", "RzMeter1", "RzMeter2", "bonusa", "RxLabel20", "gamehint",
                      "royal", "imwind", "Image2", "clos", "res", "resul", "RxLabel12", "RxLabel13", "RxLabel26",
                      "RxLabel27", "PxLabel0", "RxLabel15", "RxLabel16", "RxLabel17", "Image1", "Panel2", "ButDubl",
                      "ButTake", "BtnOptio", "BtnTotal", "BtnHelp", "BtnExit", "tarvel", "gerl"};
    for (int k = 1; k <= 25; ++k)
        names << QStringLiteral("i%1").arg(k) << QStringLiteral("l%1").arg(k);
    for (int k = 1; k <= 24; ++k)
        names << QStringLiteral("d%1").arg(k);
    for (int k = 1; k <= 12; ++k)
        names << QStringLiteral("line%1").arg(k) << QStringLiteral("be%1").arg(k) << QStringLiteral("han%1").arg(k)
              << QStringLiteral("odd%1").arg(k);
    for (int k = 1; k <= 11; ++k)
        names << QStringLiteral("RxLabel%1").arg(k);
    for (int k = 1; k <= 4; ++k)
        names << QStringLiteral("CB%1").arg(k);
    for (const QString& name : names)
        EXPECT_NE(core::findItem(form->scene(), name), nullptr) << name.toStdString();
    EXPECT_EQ(form->view()->objectName(), QStringLiteral("Panel1"));
}

TEST_F(Round, BetButtonsAndLineLabels)
{
    click(QStringLiteral("BtnBet"), Qt::RightButton);
    EXPECT_FALSE(visible(QStringLiteral("gamehint")));
    EXPECT_EQ(sound->effectNames().last(), QStringLiteral("menu"));
    EXPECT_EQ(form->state().TotalBet, 120);
    EXPECT_EQ(text(QStringLiteral("LabelBet")), QStringLiteral("120"));
    // Line 11's bet is in the bottom right box, line 12's in the bottom left;
    // the results table copies them.
    click(QStringLiteral("d14"));
    click(QStringLiteral("d11"));
    click(QStringLiteral("d13"), Qt::RightButton);
    EXPECT_EQ(text(QStringLiteral("d14")), QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("be11")), QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("d13")), QStringLiteral("9"));
    EXPECT_EQ(text(QStringLiteral("be12")), QStringLiteral("9"));
    EXPECT_EQ(text(QStringLiteral("LabelBet")), QStringLiteral("121"));
    // Every bet change ends a round; the picture sets of the show follow
    // the rounds, 1 to 5 and round again.
    const int set = form->state().PictureSet;
    click(QStringLiteral("d2"), Qt::RightButton);
    EXPECT_NE(form->state().PictureSet, set);
    for (int i = 0; i < 4; ++i)
        click(QStringLiteral("d2"), Qt::RightButton);
    EXPECT_EQ(form->state().PictureSet, set);
    EXPECT_EQ(text(QStringLiteral("d21")), QStringLiteral("5"));
    // Line labels play nothing and leave the rules where they are.
    const int effects = static_cast<int>(sound->effectNames().size());
    item(QStringLiteral("gamehint"))->setVisible(true);
    // The rules sheet lies over every line label, so no pointer reaches one
    // while it shows: the label's own click is what is checked here.
    EXPECT_EQ(hand().aim(QStringLiteral("d3")).outcome, core::PressOutcome::Covered);
    item(QStringLiteral("d3"))->click();
    EXPECT_EQ(static_cast<int>(sound->effectNames().size()), effects);
    EXPECT_TRUE(visible(QStringLiteral("gamehint")));
}

TEST_F(Round, EveryPressOfTheDeckTakesTheTotalBet)
{
    fundAndBetOneEach(1);
    EXPECT_FALSE(visible(QStringLiteral("labelDeal")));
    EXPECT_FALSE(form->Timer1().isActive());
    script(NothingGrid);
    click(QStringLiteral("deck"));
    EXPECT_EQ(form->state().RoundPhase, 1);
    EXPECT_EQ(text(QStringLiteral("LabelKred")), QStringLiteral("88"));
    EXPECT_TRUE(form->state().holdAllowed());
    EXPECT_EQ(linesShown(), 0);   // nothing anywhere, nothing marked
    script(NothingGrid);
    pauses.clear();
    click(QStringLiteral("deck"));
    EXPECT_EQ(text(QStringLiteral("LabelKred")), QStringLiteral("76"));
    // No win: "nocomb", two seconds, and the table is empty again.
    EXPECT_EQ(effectCount(QStringLiteral("nocomb")), 1);
    EXPECT_EQ(pauses.back(), 2000);
    EXPECT_EQ(form->state().RoundPhase, 0);
    EXPECT_TRUE(gridEmpty());
}

// The deal leaves less than the draw needs: the "X" covers the deck, the
// credit blinks, and the hold phase waits for more credit.
TEST_F(Round, TooLittleCreditBlocksTheDraw)
{
    credit(1);
    click(QStringLiteral("BtnBet"));
    click(QStringLiteral("BtnBet"));
    click(QStringLiteral("BtnBet"));
    for (int i = 0; i < 4; ++i)
        click(QStringLiteral("d1"));
    ASSERT_EQ(form->state().TotalBet, 40);
    script(NothingGrid);
    click(QStringLiteral("deck"));
    script(NothingGrid);
    click(QStringLiteral("deck"));
    ASSERT_EQ(form->state().purse.Credit, 20);
    click(QStringLiteral("BtnBet2"), Qt::RightButton);   // 3 or 7 on each line: nothing moves
    ASSERT_EQ(form->state().TotalBet, 40);
    click(QStringLiteral("BtnBet2"));
    click(QStringLiteral("BtnBet2"));
    for (int i = 0; i < 4; ++i)
        click(QStringLiteral("d1"), Qt::RightButton);
    ASSERT_EQ(form->state().TotalBet, 12);

    script(NothingGrid);
    click(QStringLiteral("deck"));
    EXPECT_EQ(form->state().purse.Credit, 8);
    EXPECT_TRUE(visible(QStringLiteral("labelDeal")));
    EXPECT_TRUE(form->Timer1().isActive());
    ASSERT_FALSE(visible(QStringLiteral("Panel3")));   // the first press took the start screen away
    const QColor before = item<core::TextItem>(QStringLiteral("LabelKred"))->color();
    form->Timer1Timer();
    EXPECT_NE(item<core::TextItem>(QStringLiteral("LabelKred"))->color(), before);

    pressWhereShown(QStringLiteral("deck"));   // the "X" takes it
    EXPECT_EQ(form->state().RoundPhase, 1);
    EXPECT_EQ(form->state().purse.Credit, 8);

    click(QStringLiteral("BtnKred"));
    EXPECT_FALSE(visible(QStringLiteral("labelDeal")));
    EXPECT_FALSE(form->Timer1().isActive());
    EXPECT_EQ(item<core::TextItem>(QStringLiteral("LabelKred"))->color(), colors::Lime);
    script(NothingGrid);
    click(QStringLiteral("deck"));
    EXPECT_EQ(form->state().purse.Credit, 96);
}

TEST_F(Round, NoBetNoDealWhateverTheCredit)
{
    credit(5);
    EXPECT_TRUE(visible(QStringLiteral("labelDeal")));
    pressWhereShown(QStringLiteral("deck"));
    EXPECT_EQ(form->state().RoundPhase, 0);
    EXPECT_EQ(form->state().purse.Credit, 500);
}

TEST_F(Round, ABetChangeAfterTheDealThrowsTheGridAwayAndKeepsTheCharge)
{
    fundAndBetOneEach(1);
    script("AH AB 6V 6K 2K 3H 2H 5H 7K JK 4V 3K 8H 4H KB 8V 1H 2B QK 9H 6B 7B 1K 9V 5V");
    click(QStringLiteral("deck"));
    ASSERT_GT(linesShown(), 0);
    click(QStringLiteral("d24"), Qt::RightButton);
    EXPECT_EQ(form->state().RoundPhase, 0);
    EXPECT_TRUE(gridEmpty());
    EXPECT_EQ(linesShown(), 0);
    EXPECT_EQ(text(QStringLiteral("han1")), QStringLiteral("-"));
    EXPECT_EQ(text(QStringLiteral("resul")), QStringLiteral("0"));
    EXPECT_EQ(form->state().purse.Credit, 88);
    EXPECT_EQ(form->state().TotalBet, 11);
}

// After the first deal every card of a hand, pair or draw carries "*"; the
// player takes marks off, and the draw replaces exactly the cells without one.
TEST_F(Round, HoldMarksDecideWhatTheDrawReplaces)
{
    testing::useOption(*form, &Options::AdditionalGame, NoGame);   // the win is counted straight in
    fundAndBetOneEach(1);
    script("AH AB 6V 6K 2K 3H 2H 5H 7K JK 4V 3K 8H 4H KB 8V 1H 2B QK 9H 6B 7B 1K 9V 5V");
    click(QStringLiteral("deck"));
    EXPECT_EQ(text(QStringLiteral("han1")), QStringLiteral("Two Pairs"));
    EXPECT_EQ(text(QStringLiteral("odd1")), QStringLiteral("3"));
    EXPECT_EQ(item<core::LineMarker>(QStringLiteral("line3"))->pen().color(), colors::Grey);
    EXPECT_EQ(item<core::LineMarker>(QStringLiteral("line1"))->pen().color(), colors::Red);
    for (int cell : {1, 2, 3, 4, 11, 14})
        EXPECT_EQ(text(QStringLiteral("l%1").arg(cell)), QStringLiteral("*")) << cell;
    EXPECT_EQ(text(QStringLiteral("l5")), QString());

    sound->clear();
    click(QStringLiteral("l11"));   // the label over a cell counts as the cell
    click(QStringLiteral("i14"));
    click(QStringLiteral("i25"));
    EXPECT_EQ(text(QStringLiteral("l11")), QString());
    EXPECT_EQ(text(QStringLiteral("l25")), QStringLiteral("*"));
    EXPECT_EQ(effectCount(QStringLiteral("select")), 3);

    const Grid before = form->state().grid;
    // The draw fills cells 5..24 in order; the two of clubs thrown from cell 5
    // comes back into it.
    script("2K 9B 1V JB QB 3B 4K 5K 2V JH 6H 7H 8B 7V 8K 4B 3V 2B 1B QV");
    click(QStringLiteral("deck"));
    ASSERT_EQ(settledRounds, 1);
    for (int cell : {1, 2, 3, 4, 25})
        EXPECT_EQ(scoredGrid.card(cell), before.card(cell)) << cell;
    const std::vector<int> drawn = cards("2K 9B 1V JB QB 3B 4K 5K 2V JH 6H 7H 8B 7V 8K 4B 3V 2B 1B QV");
    for (int cell = 5; cell <= 24; ++cell)
        EXPECT_EQ(scoredGrid.card(cell), drawn[cell - 5]) << cell;
    EXPECT_TRUE(testing::noCardTwice(scoredGrid));
    EXPECT_EQ(scoredHands[0], QStringLiteral("Two Pairs"));
    // The win is counted into the credit, 30 ms a unit, and the table empties.
    const int win = scoredWin.toInt();
    EXPECT_GE(win, 3);
    EXPECT_EQ(form->state().purse.Credit, 100 - 24 + win);
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 30), win);
    EXPECT_EQ(form->state().RoundPhase, 0);
    EXPECT_TRUE(gridEmpty());
    EXPECT_FALSE(form->state().TableLocked);
}

// The marks are settled by the press that draws: clicks on the cards while
// the draw is being dealt neither hold nor free anything.
TEST_F(Round, ClicksDuringTheDrawChangeNoMarks)
{
    fundAndBetOneEach(1);
    script("AH AB 6V 6K 2K 3H 2H 5H 7K JK 4V 3K 8H 4H KB 8V 1H 2B QK 9H 6B 7B 1K 9V 5V");
    click(QStringLiteral("deck"));
    bool clicked = false;
    form->setPauseFunction([&](int ms) {
        if (!clicked && ms == form->state().DealDelay) {
            clicked = true;
            click(QStringLiteral("i25"));
            click(QStringLiteral("i1"));
        }
        core::Pause::processEvents();
    });
    sound->clear();
    click(QStringLiteral("deck"));
    ASSERT_TRUE(clicked);
    EXPECT_EQ(effectCount(QStringLiteral("select")), 0);
    EXPECT_EQ(effectCount(QStringLiteral("card")), 19);   // every cell without "*" at the press
}

TEST_F(Round, LineTwelvePaysWithItsOwnBet)
{
    credit(1);
    click(QStringLiteral("d13"));
    click(QStringLiteral("d13"));
    for (int i = 0; i < 5; ++i)
        click(QStringLiteral("d14"));
    const char* grid = "AH 6H QH 1B 7H 3H 2H 5H JH JK JV 3K 8H 4H KB 5B 1H 2B QK 9H KH 7B 1K 9K 5V";
    script(grid);
    click(QStringLiteral("deck"));
    EXPECT_EQ(text(QStringLiteral("han12")), QStringLiteral("Flush"));
    EXPECT_EQ(text(QStringLiteral("odd12")), QStringLiteral("18"));
    EXPECT_EQ(text(QStringLiteral("odd11")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("resul")), QStringLiteral("18"));   // the preview pays nothing
    EXPECT_EQ(form->state().purse.Credit, 93);
}

// The hidden spot deals the showcase grid: nothing is charged, the lines pay
// with the bets standing, the "5 of a kind" raises the flag.
TEST_F(Round, ShowcaseGridPaysWithoutACharge)
{
    testing::useOption(*form, &Options::AdditionalGame, NoGame);   // the win is counted straight in
    click(QStringLiteral("BtnBet"));
    click(QStringLiteral("royal"));
    ASSERT_EQ(settledRounds, 1);
    EXPECT_EQ(scoredWin, QStringLiteral("1147"));
    EXPECT_EQ(scoredHands[9], QStringLiteral("5 of a kind"));
    EXPECT_EQ(form->state().purse.Credit, 1147);
    EXPECT_EQ(effectCount(QStringLiteral("card")), 0);   // shown without the card sound
    EXPECT_EQ(form->state().JackpotDivisor, 3);
    EXPECT_EQ(text(QStringLiteral("bonusK")), QStringLiteral("160"));
    EXPECT_EQ(form->state().RoundPhase, 0);
    // The round's end starts the find-the-joker bonus, which lowers the flag.
    EXPECT_FALSE(form->state().FiveKindFlag);
    EXPECT_EQ(form->state().stage(), RoundStage::JokerShuffle);
}

TEST_F(Round, ShowcaseWaitsWhileTheTableIsTaken)
{
    fundAndBetOneEach(1);
    click(QStringLiteral("CB2"));
    click(QStringLiteral("deck"));   // a deal by hand is armed
    click(QStringLiteral("royal"));
    EXPECT_EQ(settledRounds, 0);
    EXPECT_TRUE(form->state().dealingByHand());
    EXPECT_EQ(form->state().RoundPhase, 1);
}

TEST_F(Round, DealingByHandScoresAtTheLastCard)
{
    testing::useOption(*form, &Options::AdditionalGame, NoGame);   // the win is counted straight in
    fundAndBetOneEach(1);
    click(QStringLiteral("CB2"));
    EXPECT_FALSE(item(QStringLiteral("CB3"))->isEnabled());
    click(QStringLiteral("deck"));
    EXPECT_TRUE(form->state().dealingByHand());
    EXPECT_EQ(random.draws(), 0);   // the press only arms the hand
    EXPECT_EQ(item<QGraphicsObject>(QStringLiteral("Image1"))->cursor().shape(), dealCursor(cursorOfBack('5')).shape());

    // The back follows the mouse over free cells and leaves with it.
    form->cellMouseMove(7);
    EXPECT_EQ(picture(7), QStringLiteral("R1"));
    form->Image1MouseMove();
    EXPECT_EQ(picture(7), QString());

    // The way of dealing cannot change under the player's hand.
    click(QStringLiteral("CB1"));
    EXPECT_TRUE(item<CheckBoxItem>(QStringLiteral("CB2"))->isChecked());
    EXPECT_FALSE(item<CheckBoxItem>(QStringLiteral("CB1"))->isChecked());

    const std::vector<int> deal =
        cards("AH AB 6V 6K 2K 3H 2H 5H 7K JK 4V 3K 8H 4H KB 8V 1H 2B QK 9H 6B 7B 1K 9V 5V");
    // Dealt from the last cell backwards; the 24th card changes nothing yet.
    for (int cell = 25; cell >= 2; --cell) {
        random.push(deal[cell - 1]);
        click(QStringLiteral("i%1").arg(cell));
    }
    click(QStringLiteral("i25"));   // a dealt cell takes no second card
    EXPECT_EQ(random.draws(), 24);
    EXPECT_EQ(text(QStringLiteral("han1")), QStringLiteral("-"));
    EXPECT_FALSE(form->state().holdAllowed());
    random.push(deal[0]);
    click(QStringLiteral("l1"));
    EXPECT_EQ(text(QStringLiteral("han1")), QStringLiteral("Two Pairs"));
    EXPECT_EQ(text(QStringLiteral("l1")), QStringLiteral("*"));   // the last card keeps its mark
    EXPECT_TRUE(form->state().holdAllowed());
    EXPECT_FALSE(form->state().dealingByHand());
    EXPECT_FALSE(form->state().TableLocked);
    EXPECT_FALSE(item<QGraphicsObject>(QStringLiteral("Image1"))->hasCursor());

    // The draw by hand empties only the cells without "*".
    click(QStringLiteral("deck"));
    int emptied = 0;
    for (int cell = 1; cell <= 25; ++cell)
        emptied += picture(cell).isEmpty();
    EXPECT_EQ(emptied, 19);
    EXPECT_EQ(picture(1), QStringLiteral("AH"));
    for (int cell : {5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
        random.push(deal[cell - 1]);
        click(QStringLiteral("i%1").arg(cell));
    }
    ASSERT_EQ(settledRounds, 1);
    EXPECT_EQ(scoredHands[0], QStringLiteral("Two Pairs"));
    EXPECT_FALSE(form->state().dealingByHand());
    // Back to idle: a click on a cell deals nothing now.
    const int draws = random.draws();
    click(QStringLiteral("i3"));
    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(picture(3), QString());
}

// A draw by hand with every card held has no free cell to deal into: it is
// scored at once and the round ends, rather than the table staying locked.
TEST_F(Round, DrawByHandWithEveryCardHeldScoresAtOnce)
{
    fundAndBetOneEach(1);
    script(NothingGrid);
    click(QStringLiteral("deck"));
    for (int cell = 1; cell <= 25; ++cell)
        click(QStringLiteral("i%1").arg(cell));
    ASSERT_EQ(text(QStringLiteral("l25")), QStringLiteral("*"));
    click(QStringLiteral("CB2"));
    const int draws = random.draws();
    click(QStringLiteral("deck"));
    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(settledRounds, 1);
    EXPECT_EQ(effectCount(QStringLiteral("nocomb")), 1);
    EXPECT_EQ(form->state().purse.Credit, 76);
    EXPECT_FALSE(form->state().dealingByHand());
    EXPECT_FALSE(form->state().TableLocked);
    EXPECT_EQ(form->state().RoundPhase, 0);
    EXPECT_FALSE(item<QGraphicsObject>(QStringLiteral("Image1"))->hasCursor());
    // The next round can be dealt.
    for (int cell = 1; cell <= 25; ++cell)
        random.push(cell);
    click(QStringLiteral("deck"));
    EXPECT_TRUE(form->state().dealingByHand());
    click(QStringLiteral("i1"));
    EXPECT_FALSE(picture(1).isEmpty());
}

// What the player sees while the mouse really moves over the shown table
// during a deal by hand: the hand with the card back over the whole table
// (not only where the deck was pressed) and a back on each free cell under
// the mouse, gone when the mouse is on the table between the cells; the
// plain arrow once the last card lies.
TEST_F(Round, MouseOverTheTableDuringADealByHand)
{
    form->show();
    core::Pause::processEvents();
    QWidget* viewport = form->view()->viewport();
    auto moveTo = [&](QPointF scenePoint) {
        const QPoint at = form->view()->mapFromScene(scenePoint);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    };
    const QPointF deck = layout::DeckRect.center();
    const QPointF table(layout::cellRect(1).right() + 2.5, layout::cellRect(1).center().y());   // between cells 1 and 2
    const QPointF cell7 = layout::cellCentre(7);

    click(QStringLiteral("Panel3"));   // the start screen away
    fundAndBetOneEach(1);
    click(QStringLiteral("CB2"));
    moveTo(deck);
    ASSERT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    click(QStringLiteral("deck"));
    moveTo(cell7);
    EXPECT_EQ(picture(7), QStringLiteral("R1"));
    moveTo(layout::cellCentre(8));
    EXPECT_EQ(picture(8), QStringLiteral("R1"));
    moveTo(table);
    EXPECT_EQ(picture(7), QString());
    EXPECT_EQ(picture(8), QString());
    for (const QPointF& at : {table, cell7, deck}) {
        moveTo(at);
        EXPECT_EQ(viewport->cursor().shape(), Qt::BitmapCursor) << at.x() << "," << at.y();
    }
    moveTo(cell7);
    for (int cell = 1; cell <= 25; ++cell)
        click(QStringLiteral("i%1").arg(cell));
    ASSERT_TRUE(form->state().holdAllowed());
    moveTo(table);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    // The draw by hand: the marked cards point with the hand, the table
    // around them shows the card back until the last free cell is dealt.
    moveTo(deck);
    click(QStringLiteral("deck"));
    moveTo(table);
    EXPECT_EQ(viewport->cursor().shape(), Qt::BitmapCursor);
    moveTo(cell7);
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    for (int cell = 1; cell <= 25; ++cell)
        click(QStringLiteral("i%1").arg(cell));
    ASSERT_FALSE(form->state().dealingByHand());
    moveTo(table);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Round, AMeterAbove100PaysItsBonusIntoTheWin)
{
    testing::useOption(*form, &Options::AdditionalGame, NoGame);   // the win is counted straight in
    credit(1);
    click(QStringLiteral("d1"));   // one on the first row only
    testing::useMeter(*form, &BonusMeters::JacksBonus, 24);
    testing::useMeter(*form, &BonusMeters::JacksMeter, 100);
    // A pair of queens on the first row, held through the draw.
    const char* grid = "AH 6H QH 1B QV 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B QK 9H 6B 7B 1K 9K 5V";
    script(grid);
    click(QStringLiteral("deck"));
    ASSERT_EQ(text(QStringLiteral("l3")), QStringLiteral("*"));
    ASSERT_EQ(text(QStringLiteral("l5")), QStringLiteral("*"));
    std::vector<int> again = cards(grid);
    again.erase(again.begin() + 4);
    again.erase(again.begin() + 2);
    script(again);
    click(QStringLiteral("deck"));
    EXPECT_EQ(effectCount(QStringLiteral("bonus1")), 1);
    EXPECT_EQ(scoredWin, QStringLiteral("25"));
    EXPECT_EQ(form->state().Jackpot, 10013);
    EXPECT_EQ(text(QStringLiteral("RxLabel20")), QStringLiteral("10013"));
    EXPECT_EQ(form->state().purse.Credit, 100 - 2 + 25);
    EXPECT_EQ(form->state().meters.JacksMeter, 0);
    EXPECT_EQ(text(QStringLiteral("bonusJB")), QStringLiteral("0"));
    EXPECT_EQ(item<core::MeterItem>(QStringLiteral("RzMeter1"))->value(), 0);
    EXPECT_EQ(item<core::TextItem>(QStringLiteral("RxLabel16"))->color(), colors::Black);
    EXPECT_FALSE(visible(QStringLiteral("bonusa")));
}

TEST_F(Round, AWinIsCountedUnitByUnitAndFastFromAThousand)
{
    struct Case {
        int win, pausesOf30;
    };
    for (const Case c : {Case{999, 999}, Case{1000, 0}, Case{1500, 0}}) {
        SCOPED_TRACE(c.win);
        pauses.clear();
        const int credit = form->state().purse.Credit;
        form->round().haveWin(c.win);
        form->round().CollectWin();
        EXPECT_EQ(form->state().purse.Credit, credit + c.win);
        EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 30), c.pausesOf30);
        EXPECT_EQ(text(QStringLiteral("resul")), QStringLiteral("0"));
        EXPECT_EQ(form->state().WinAmount, 0);
    }
}

// Counts the close requests a window receives and refuses them, so the test
// keeps its form.
class CloseCounter : public QObject {
public:
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        ++closes;
        event->ignore();
        return true;
    }
};

// Options, totals, help and the about box open their windows between rounds
// and play nothing (a cue would cut off the one playing); money and bets
// stay. Exit leaves the game just as the close button does: both ask
// "Exit?" and, on Yes, go with the "home" cue.
TEST_F(Round, ButtonsOfOtherWindowsStayQuietAndExitLeavesLikeClose)
{
    fundAndBetOneEach(1);
    sound->clear();
    for (const char* name : {"BtnOptio", "BtnTotal", "BtnHelp", "tarvel"})
        click(QString::fromLatin1(name));
    EXPECT_EQ(asker.shown, QStringList({"Toptions", "Ttotal", "Tabout"}));
    EXPECT_TRUE(asker.opened.isEmpty());
    EXPECT_EQ(testing::shownHelp(*form), QUrl::fromLocalFile(TGridora::helpFile()));
    EXPECT_TRUE(QDir::isAbsolutePath(TGridora::helpFile()));
    EXPECT_TRUE(sound->effectNames().isEmpty()) << sound->effectNames().join(u' ').toStdString();
    EXPECT_EQ(form->state().purse.Credit, 100);
    EXPECT_EQ(form->state().TotalBet, 12);

    CloseCounter counter;
    form->installEventFilter(&counter);
    click(QStringLiteral("BtnExit"));
    EXPECT_EQ(counter.closes, 1);
    click(QStringLiteral("clos"));
    EXPECT_EQ(counter.closes, 2);
    EXPECT_EQ(asker.questions, QStringList({"Confirm|Exit?", "Confirm|Exit?"}));
    EXPECT_EQ(sound->effectNames(), QStringList({"home", "home"}));
    form->removeEventFilter(&counter);
}

// Once the game has closed and counted what the player takes away, a press
// that still arrives (the bill is up, the window not yet gone) moves nothing.
TEST_F(Round, NothingActsOnceTheGameHasClosed)
{
    fundAndBetOneEach(1);
    form->close();
    ASSERT_TRUE(form->creditAtClose().has_value());
    const int taken = *form->creditAtClose();
    for (const char* name : {"BtnKred", "BtnBet", "deck"})
        click(QString::fromLatin1(name));
    EXPECT_EQ(form->state().purse.Credit, taken);
    EXPECT_EQ(form->state().ledger.expectedCredit(), taken);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
}

TEST_F(Round, WindowButtonsSwitchTheMode)
{
    ASSERT_EQ(form->screenController().ScreenMode, 0);
    click(QStringLiteral("imwind"));
    EXPECT_EQ(form->screenController().ScreenMode, 1);
    click(QStringLiteral("imwind"));
    EXPECT_EQ(form->screenController().ScreenMode, 0);
    click(QStringLiteral("imwind"));
    click(QStringLiteral("Image2"));   // minimising leaves full screen first
    EXPECT_EQ(form->screenController().ScreenMode, 0);
}

}  // namespace
}  // namespace gridora::tgridora_test
