/*
 * Plays one card-game step on the emptied grid. enter deals five backs and the dealer's face-up
 * card, then rests the round in PickingCard. pick draws the turned card and lets the subclass
 * judge it, then either reveals the rest and loses the series, climbs a step, or deals the dealer
 * a new card after a tie. The cards live in the round's grid, so picks() reads the pick cells back
 * for the draws that must avoid them. Visible changes are followed by pump and a pause so the
 * table repaints before the next card moves.
 */
#include "cardgamecontroller.h"

#include "doubleupcontroller.h"
#include "gridora/round/roundview.h"

namespace gridora {

void CardGameController::enter()
{
    RoundPort& r = round_;
    series_.beginSeries();
    // Both panel buttons stay disabled while the deal runs; wonStep enables them again after a won
    // step.
    view_.enableDoubleUpButtons(false, false);
    view_.showTakeReminder(false);
    view_.showPickCursors(true);
    table_.pump();
    table_.pause(2 * r.dealDelay());
    view_.showTopPrize(r.series().topPrize());
    if (const char* prompt = firstPrompt())
        view_.showInstruction(prompt);
    for (int cell = FirstPickCell; cell <= LastPickCell; ++cell) {
        table_.showBack(cell);
        table_.playCue(Cue::Card);
        table_.pump();
        table_.pause(r.dealDelay());
    }
    // The dealer's card is written into cell 13 before dealerDealt, so the subclass notes the same
    // card the grid holds; it lies as a back first and is then turned.
    const int dealer = random_.next(core::CardCount);
    r.grid().card(DealerCell) = dealer;
    table_.playCue(Cue::Card);
    dealerDealt(dealer);
    table_.showBack(DealerCell);
    table_.pump();
    table_.pause(r.dealDelay());
    table_.showFace(DealerCell);
    r.restIn(RoundStage::PickingCard);
}

PickCards CardGameController::picks() const
{
    PickCards picks{};
    for (int i = 0; i < 5; ++i)
        picks[i] = round_.grid().card(FirstPickCell + i);
    return picks;
}

void CardGameController::pick(int cell)
{
    RoundPort& r = round_;
    // Leaving PickingCard first makes DoubleUpController::pickCard refuse further clicks, because
    // it requires the resting stage to equal awaiting().
    r.restIn(RoundStage::OfferingDoubleUp);   // the pick is taken
    const int dealer = r.grid().card(DealerCell);
    // The turned card is decided only now, at the click: any card but the dealer's.
    const int picked = drawPickedCard(dealer, random_);
    r.grid().card(cell) = picked;
    table_.showFace(cell);
    switch (judge(dealer, picked)) {
    case PickOutcome::Lost:
        table_.playCue(Cue::No);
        table_.pump();
        table_.pause(1000);
        revealAndEnd();
        return;
    case PickOutcome::Won:
        wonStep();
        return;
    case PickOutcome::Tie:
        break;
    }
    // A tie: the picked card goes face down again (it stays in its cell)
    // and the dealer deals himself a new card.
    table_.playCue(Cue::Zvjak);
    view_.showInstruction(tieText(cell));
    table_.pump();
    table_.pause(1000);
    table_.showBack(cell);
    table_.playCue(Cue::Card);
    // The new dealer card avoids every card in the pick cells, including the one just turned back
    // down, which keeps its value in the grid.
    const int next = drawDealerAfterTie(picks(), random_);
    table_.pump();
    table_.pause(500);
    table_.playCue(Cue::Card);
    r.grid().card(DealerCell) = next;
    table_.showFace(DealerCell);
    dealerDealt(next);
    r.restIn(RoundStage::PickingCard);   // picks are taken again once the new card lies
}

void CardGameController::wonStep()
{
    table_.playCue(Cue::Es);
    view_.enableDoubleUpButtons(true, true);
    series_.DoubleUpWinStep();
    table_.pump();
    table_.pause(1000);
    // The pick cells and the dealer's cell go back to EmptyCard so the next deal starts on empty
    // cells.
    for (int cell : {16, 17, 18, 19, 20, DealerCell}) {
        table_.clearPicture(cell);
        round_.grid().card(cell) = EmptyCard;
    }
    view_.showPickCursors(false);
    // At the top only Take is left, and the line has nothing to ask.
    if (!round_.series().atTop())
        view_.showInstruction(text::PlayAgain);
    view_.showTakeReminder(true);
}

void CardGameController::revealAndEnd()
{
    RoundPort& r = round_;
    // Cells never turned still read EmptyCard; fillUnpickedCells gives each one a card before all
    // five are shown.
    PickCards cards = picks();
    fillUnpickedCells(cards, r.grid().card(DealerCell), random_);
    for (int i = 0; i < 5; ++i)
        r.grid().card(FirstPickCell + i) = cards[i];
    // The last cell is left out of the loop so it turns with the longer 1500 ms pause before the
    // series is lost.
    for (int cell = FirstPickCell; cell < LastPickCell; ++cell) {
        table_.showFace(cell);
        table_.pump();
        table_.pause(r.dealDelay());
    }
    table_.showFace(LastPickCell);
    table_.pump();
    table_.pause(1500);
    series_.loseSeries();
}

PickOutcome BigSmallController::judge(int dealerCard, int pickedCard)
{
    // PickedRank keeps the turned card's rank; the outcome itself is computed from the two cards.
    PickedRank = pickedRankOf(pickedCard);
    return bigSmallOutcome(dealerCard, pickedCard);
}

void RedBlackController::dealerDealt(int card)
{
    // The dealer's colour class chooses the prompt: red or black asks for that colour, any other
    // class asks for any card.
    DealerColour = colourOf(card);
    view_.showInstruction(redBlackPrompt(DealerColour));
}

PickOutcome RedBlackController::judge(int dealerCard, int pickedCard)
{
    PickedColour = colourOf(pickedCard);
    return redBlackOutcome(dealerCard, pickedCard);
}

}  // namespace gridora
