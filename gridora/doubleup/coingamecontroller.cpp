/*
 * Plays the coin game's step on the panel. enter starts or keeps the series, rests the round in
 * ChoosingHand and shows two closed hands. chooseHand disables the clicked hand, asks the rules
 * for the outcome, opens both hands, closes them and reports to the series.
 */
#include "coingamecontroller.h"

#include "cardgames.h"
#include "doubleupcontroller.h"
#include "gridora/round/roundview.h"

namespace gridora {

void CoinGameController::enter()
{
    series_.beginSeries();
    round_.restIn(RoundStage::ChoosingHand);
    view_.showHands(true);
    view_.showTopPrize(round_.series().topPrize());
    view_.showTakeReminder(true);
    view_.showInstruction(text::CoinPrompt);
    table_.playCue(Cue::Kassa);
}

void CoinGameController::chooseHand(Hand hand)
{
    view_.enableHand(hand, false);
    // DoubleUpStep + 1 is the step a win would reach: from step 2 it passes 3.
    const CoinReveal reveal = gridora::chooseHand(hand, round_.series().DoubleUpStep + 1, random_);
    view_.showHand(hand, reveal.clickedPicture);
    table_.playCue(reveal.cue);
    table_.pause(reveal.pauseMs);
    view_.showHand(otherHand(hand), reveal.otherPicture);
    table_.pause(reveal.pauseMs);
    view_.showHand(Hand::Right, closedHandPicture(Hand::Right));
    view_.showHand(Hand::Left, closedHandPicture(Hand::Left));
    if (reveal.won)
        series_.DoubleUpWinStep();
    else
        series_.loseSeries();
    view_.enableHand(hand, true);
}

void CoinGameController::hidePanel() { view_.showHands(false); }

}  // namespace gridora
