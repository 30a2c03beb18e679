#include "doubleupcontroller.h"

#include "cardgames.h"
#include "gridora/pictureshow/pictureshow.h"
#include "gridora/round/cues.h"
#include "gridora/round/roundcontroller.h"
#include "series.h"

namespace gridora {

bool DoubleUpController::OfferDoubleUp()
{
    RoundController& r = round_;
    if (r.options.AdditionalGame == NoGame)
        return false;
    r.restIn(RoundStage::OfferingDoubleUp);
    r.ledger.offered += r.WinAmount;
    view_.showDoubleUpPanel(true);
    view_.enableDoubleUpButtons(true, true);
    return true;
}

void DoubleUpController::ButDublClick()
{
    RoundController& r = round_;
    if (!r.admits(Input::DoubleUp) || !r.doubleUpOffered())
        return;
    r.runStep(RoundStage::PlayingDoubleUp, [this, &r] {
        RoundView& v = view_;
        // The grid is cleared for the game.
        r.LockTable();
        v.enableDoubleUpButtons(false, true);
        r.grid.clear();
        for (int cell = 1; cell <= CellCount; ++cell)
            v.clearPicture(cell);
        v.showHoldMarks();
        v.hideLineMarkers();
        v.playCue(cue::Menu);
        v.pump();
        v.pause(300);
        // With the random choice every press draws its game anew.
        CurrentGame = gameOfPress(r.options.AdditionalGame, random_);
        v.showPictureArea();
        if (CurrentGame == CoinGame)
            startCoinGame();
        else
            startCardGame(CurrentGame);
    });
}

void DoubleUpController::beginSeries()
{
    RoundController& r = round_;
    if (r.series.begin(r.WinAmount))
        view_.showLadder(0);
}

void DoubleUpController::startCoinGame()
{
    RoundController& r = round_;
    RoundView& v = view_;
    beginSeries();
    r.restIn(RoundStage::ChoosingHand);
    v.showHands(true);
    v.showTopPrize(r.series.topPrize());
    v.showTakeReminder(true);
    v.showInstruction(text::CoinPrompt);
    v.playCue(cue::Kassa);
}

void DoubleUpController::chooseHand(Hand hand)
{
    RoundController& r = round_;
    if (!r.admits(Input::Hand) || r.restingStage() != RoundStage::ChoosingHand)
        return;
    r.runStep(RoundStage::PlayingDoubleUp, [this, &r, hand] {
        RoundView& v = view_;
        v.enableHand(hand, false);
        const CoinReveal reveal = gridora::chooseHand(hand, r.series.DoubleUpStep + 1, random_);
        v.showHand(hand, reveal.clickedPicture);
        v.playCue(reveal.cue);
        v.pause(reveal.pauseMs);
        v.showHand(otherHand(hand), reveal.otherPicture);
        v.pause(reveal.pauseMs);
        v.showHand(Hand::Right, closedHandPicture(Hand::Right));
        v.showHand(Hand::Left, closedHandPicture(Hand::Left));
        if (reveal.won) {
            DoubleUpWinStep();
        } else {
            loseStake();
            r.ResetRound();
        }
        v.enableHand(hand, true);
    });
}

void DoubleUpController::DoubleUpWinStep()
{
    RoundController& r = round_;
    RoundView& v = view_;
    const int before = r.WinAmount;
    r.WinAmount = r.series.winStep(r.WinAmount);
    r.ledger.doubled += static_cast<long long>(r.WinAmount) - before;
    v.showWin(r.WinAmount);
    v.showLadder(r.series.DoubleUpStep);
    if (r.series.atTop()) {
        v.enableDoubleUpButtons(false, true);
        v.completeLadder();
        r.restIn(RoundStage::TopPrize);
        v.showHands(false);
        v.hideTopPrize();
        v.hideInstruction();
        v.pump();
        v.startTopMusic();
    }
    if (r.options.PictureShow)
        v.showShowPicture(showPictureName(r.PictureSet, r.series.DoubleUpStep));
}

void DoubleUpController::ButTakeClick()
{
    RoundController& r = round_;
    if (!r.admits(Input::Take) || !r.doubleUpOffered())
        return;
    r.runStep(RoundStage::CountingWin, [this, &r] {
        RoundView& v = view_;
        if (v.topMusicPlaying())
            v.stopTopMusic();
        v.pump();
        v.pause(300);
        v.playCue(cue::Home);
        v.showPanelShield(true);
        v.showDoubleUpPanel(false);
        v.showHands(false);
        v.hideLadder();
        v.hideTopPrize();
        v.showTakeReminder(false);
        v.hideInstruction();
        v.enableDoubleUpButtons(false, false);
        r.creditIn(r.WinAmount, r.ledger.taken);
        v.pump();
        v.showPanelShield(false);
        r.ResetRound();
    });
}

void DoubleUpController::loseStake()
{
    round_.ledger.lost += round_.WinAmount;
}

// ---- the card games ----------------------------------------------------------

void DoubleUpController::startCardGame(int game)
{
    RoundController& r = round_;
    RoundView& v = view_;
    beginSeries();
    v.enableDoubleUpButtons(false, false);
    v.showTakeReminder(false);
    v.showPickCursors(true);
    v.pump();
    v.pause(2 * r.DealDelay);
    v.showTopPrize(r.series.topPrize());
    if (game == BigSmallGame)
        v.showInstruction(text::BigSmallPrompt);
    for (int cell = FirstPickCell; cell <= LastPickCell; ++cell) {
        v.showBack(cell);
        v.playCue(cue::Card);
        v.pump();
        v.pause(r.DealDelay);
    }
    const int dealer = random_.next(core::CardCount);
    r.grid.card(DealerCell) = dealer;
    v.playCue(cue::Card);
    if (game == BigSmallGame) {
        r.DealerRank = dealerRankOf(dealer);
    } else {
        r.DealerColour = colourOf(dealer);
        v.showInstruction(redBlackPrompt(r.DealerColour));
    }
    v.showBack(DealerCell);
    v.pump();
    v.pause(r.DealDelay);
    v.showFace(DealerCell);
    r.restIn(RoundStage::PickingCard);   // the pick of the game being played (CurrentGame)
}

void DoubleUpController::pickCard(int cell)
{
    RoundController& r = round_;
    if (!isPickCell(cell) || !r.admits(Input::CardPick) || r.restingStage() != RoundStage::PickingCard)
        return;
    if (CurrentGame == BigSmallGame)
        r.runStep(RoundStage::PlayingDoubleUp, [this, cell] { pickBigSmall(cell); });
    else
        r.runStep(RoundStage::PlayingDoubleUp, [this, cell] { pickRedBlack(cell); });
}

void DoubleUpController::pickBigSmall(int cell)
{
    RoundController& r = round_;
    RoundView& v = view_;
    r.restIn(RoundStage::OfferingDoubleUp);   // the pick is taken
    const int dealer = r.grid.card(DealerCell);
    const int picked = drawPickedCard(dealer, random_);
    r.grid.card(cell) = picked;
    v.showFace(cell);
    r.PickedRank = pickedRankOf(picked);
    switch (bigSmallOutcome(dealer, picked)) {
    case PickOutcome::Lost:
        v.playCue(cue::No);
        v.pump();
        v.pause(1000);
        revealAndEnd();
        return;
    case PickOutcome::Won:
        wonCardStep();
        return;
    case PickOutcome::Tie:
        break;
    }
    // A tie: the picked card goes face down again (it stays in its cell)
    // and the dealer deals himself a new card.
    v.playCue(cue::Zvjak);
    v.showInstruction(tieText(cell));
    v.pump();
    v.pause(1000);
    v.showBack(cell);
    v.playCue(cue::Card);
    PickCards picks{};
    for (int i = 0; i < 5; ++i)
        picks[i] = r.grid.card(FirstPickCell + i);
    const int next = drawDealerAfterTie(picks, random_);
    v.pump();
    v.pause(500);
    v.playCue(cue::Card);
    r.grid.card(DealerCell) = next;
    v.showFace(DealerCell);
    r.DealerRank = dealerRankOf(next);
    r.restIn(RoundStage::PickingCard);   // picks are taken again once the new card lies
}

void DoubleUpController::pickRedBlack(int cell)
{
    RoundController& r = round_;
    RoundView& v = view_;
    r.restIn(RoundStage::OfferingDoubleUp);   // the pick is taken
    const int dealer = r.grid.card(DealerCell);
    const int picked = drawPickedCard(dealer, random_);
    r.grid.card(cell) = picked;
    v.showFace(cell);
    r.PickedColour = colourOf(picked);
    if (redBlackOutcome(dealer, picked) == PickOutcome::Lost) {
        v.playCue(cue::No);
        v.pump();
        v.pause(1000);
        revealAndEnd();
        return;
    }
    wonCardStep();
}

void DoubleUpController::wonCardStep()
{
    RoundController& r = round_;
    RoundView& v = view_;
    v.playCue(cue::Es);
    v.enableDoubleUpButtons(true, true);
    DoubleUpWinStep();
    v.pump();
    v.pause(1000);
    for (int cell : {16, 17, 18, 19, 20, DealerCell}) {
        v.clearPicture(cell);
        r.grid.card(cell) = EmptyCard;
    }
    v.showPickCursors(false);
    // At the top only Take is left, and the line has nothing to ask.
    if (!r.series.atTop())
        v.showInstruction(text::PlayAgain);
    v.showTakeReminder(true);
}

void DoubleUpController::revealAndEnd()
{
    RoundController& r = round_;
    RoundView& v = view_;
    PickCards picks{};
    for (int i = 0; i < 5; ++i)
        picks[i] = r.grid.card(FirstPickCell + i);
    fillUnpickedCells(picks, r.grid.card(DealerCell), random_);
    for (int i = 0; i < 5; ++i)
        r.grid.card(FirstPickCell + i) = picks[i];
    for (int cell = FirstPickCell; cell < LastPickCell; ++cell) {
        v.showFace(cell);
        v.pump();
        v.pause(r.DealDelay);
    }
    v.showFace(LastPickCell);
    v.pump();
    v.pause(1500);
    loseStake();
    r.ResetRound();
}

}  // namespace gridora
