/*
 * Drives one Big-Small series on the table. enter() resets the hand and shows the prompt; a press
 * of Yes then deals the dealer's card and waits for a pick. pick() draws the player's card and
 * settles it through doubleup::BigSmall, then either ends the round on a loss or prompts again.
 * The state lives in the shared RoundState from s(), where RankPickPending and Series mark how far
 * a series has got. Delay and processEvents calls pace the animation while the screen keeps
 * updating.
 */
#include "bigsmallcontroller.h"

#include "bigsmall.h"
#include "series.h"

#include "dealora/round/cues.h"

#include "core/platform/pause.h"
#include "core/rules/money.h"

#include <algorithm>

namespace dealora {

using core::Pause;

bool BigSmallController::ownsButton(BarButton button) const
{
    return button == BarButton::BtnYes1 || button == BarButton::BtnHalf1 || button == BarButton::BtnCash1;
}

void BigSmallController::enter()
{
    s().CurrentHand.fill(54);   // Big-Small deals from a full deck
    applyAlwaysSeven();
    prompt();
}

void BigSmallController::press(BarButton button)
{
    switch (button) {
    case BarButton::BtnYes1:
        // Yes deals only while its button is offered, so a press at another time does nothing.
        if (offered(BarButton::BtnYes1))
            dealDealerCard();
        break;
    case BarButton::BtnHalf1: halveOnChoiceBar(false); break;
    case BarButton::BtnCash1: takeOnChoiceBar(*this); break;
    default: break;
    }
}

void BigSmallController::prompt()
{
    RoundState& st = s();
    round_.clearHolds();
    if (sound_.SoundOn && bars_.cardTableUp) {
        Pause::processEvents();
        core::Delay(1000);
    }
    showCardTable(false);
    view_.showDeckBack();   // the deck the dealer's card comes from
    enable(BarButton::BtnCash1, true);
    // While RankPickPending is set, the stage is stepped back one before the ladder is drawn; the
    // tie branch of pick() raises it by one before calling here.
    if (st.RankPickPending)
        --st.DoubleStage;
    view_.runLadder(false);
    Pause::processEvents();
    view_.setLadderFrame(0);
    if (st.DoubleStage >= 3)
        showChoiceButtons(true);
    view_.showMessage("Double Up?");
    // At the top of the ladder, Yes and Half are hidden and only Cash stays, so the series can
    // only be taken.
    if (doubleup::atTop(st.DoubleStage)) {
        startTopMusic();
        setWin(doubleup::bigSmallTopWin(st.Eval.Combination, st.TopPrize, ownValue()));
        show(BarButton::BtnYes1, false);
        show(BarButton::BtnHalf1, false);
        show(BarButton::BtnCash1, true);
        view_.hideMessage();
        ladderTopReached(false);
    } else {
        ladderStage(st.DoubleStage, true);
    }
    if (st.RankPickPending) {
        Pause::processEvents();
        core::Delay(2000);
    }
}

void BigSmallController::dealDealerCard()
{
    RoundState& st = s();
    GameStep step(round_);
    showChoiceButtons(false);
    view_.hideMessage();
    enable(BarButton::BtnCash1, false);
    st.RankPickPending = true;

    view_.hideRowCard(5);
    view_.showDeckBack();
    round_.clearHolds();
    for (int i = 1; i <= 5; ++i)
        view_.showTurning(i);
    Pause::processEvents();
    core::Delay(500);
    for (int i = 1; i <= 5; ++i) {
        view_.showHandBack(i);
        playCue(sound_, Cue::Card);
        Pause::processEvents();
        core::Delay(100);
    }

    playCue(sound_, Cue::Rasd);
    const core::CardCode dealer = doubleup::BigSmall::dealerCard(random_, round_.options().LuckBigSmall, jokerDeck());
    // The fifth row slot holds the dealer's card; pick() and showCardsAfterLoss read it back from
    // RowCards[4].
    st.RowCards[4] = dealer;
    view_.showRowBack(5);
    Pause::processEvents();
    Pause::sleep(440);
    view_.showRowFace(5, dealer);

    view_.showMessage("Choose more...");
    if (doubleup::heartbeat(st.DoubleStage))
        playCue(sound_, Cue::Serdze);
    showChoiceButtons(false);
    view_.setHandEnabled(true);
    view_.setHandCursors(true);
    // The series now waits for pick(position) from a hand card, which is enabled just above.
    st.Series = SeriesStage::PickAwaited;
}

void BigSmallController::pick(int position)
{
    RoundState& st = s();
    GameStep step(round_);
    st.Series = SeriesStage::Running;
    // Statistics are read once, so the attempt and any victory are counted under the same setting.
    const bool counted = statistics();
    if (counted)
        core::addCount(st.Stats.BigSmallAttempts);
    view_.hideMessage();
    view_.setHandEnabled(false);

    const doubleup::BigSmall game(round_.pictureNames());
    const core::CardCode dealer = st.RowCards[4];
    const core::CardCode card = game.pick(random_, round_.options().LuckBigSmall, jokerDeck(), dealer);
    // position is 1-based, as showHandCard expects, while CurrentHand is indexed from 0.
    st.CurrentHand[position - 1] = card;
    view_.showHandCard(position, card);

    switch (game.result(dealer, card)) {
    case doubleup::PickResult::Lost:
        // A loss moves the whole win into DoubleUpLost and zeroes it before the round finishes.
        st.Money.DoubleUpLost += st.WinAmount;
        setWin(0);
        playCue(sound_, Cue::No);
        Pause::processEvents();
        // PickedSlot marks the card to keep while the others are shown, and is reset to -1
        // afterwards.
        st.PickedSlot = position - 1;
        showCardsAfterLoss();
        round_.finish();
        break;
    case doubleup::PickResult::Won:
        if (counted)
            core::addCount(st.Stats.BigSmallVictories);
        setWin(doubleup::BigSmall::wonStake(st.WinAmount, st.TopPrize));
        playCue(sound_, Cue::Yes);
        prompt();
        break;
    case doubleup::PickResult::Tie:
        playCue(sound_, Cue::Zvjak);
        ++st.DoubleStage;
        prompt();
        Pause::processEvents();
        break;
    }
}

void BigSmallController::showCardsAfterLoss()
{
    RoundState& st = s();
    const Options& opt = round_.options();
    if (opt.ShowCardsAfterLoss) {
        core::Delay(1500);
        const auto hand = doubleup::BigSmall::cardsAfterLoss(st.CurrentHand, st.PickedSlot, st.RowCards[4],
                                                             jokerDeck(), random_);
        for (int i = 0; i < 5; ++i) {
            if (i == st.PickedSlot)
                continue;
            st.CurrentHand[i] = hand[i];
            view_.showHandCard(i + 1, hand[i]);
        }
        // The card cue plays unless the picked card was in the last position.
        if (st.PickedSlot != 4)
            playCue(sound_, Cue::Card);
        // The option is clamped to 1..10 before the multiplication by 1000: 0 gives Delay(1000)
        // and 15 gives Delay(10000).
        core::Delay(std::clamp(opt.ShowCardsDelay, 1, 10) * 1000);
    } else {
        core::Delay(2000);
    }
    st.PickedSlot = -1;
}

}  // namespace dealora
