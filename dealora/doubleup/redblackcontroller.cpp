/*
 * Runs Red-Black's steps on top of SeriesController. enter applies the always-seven rule and shows
 * the prompt, and each bar press becomes a guess, a take or a half. A right guess lowers
 * DoubleStage, doubles the win and announces again, which comes back through the entry to prompt.
 * A wrong guess ends the round with finish. Each card drawn fills RowCards at the place that
 * belongs to the current stage.
 */
#include "redblackcontroller.h"

#include "series.h"

#include "dealora/round/cues.h"
#include "dealora/round/variantrules.h"

#include "core/platform/pause.h"
#include "core/rules/money.h"

namespace dealora {

using core::Pause;
using doubleup::Colour;
using doubleup::RedBlack;

bool RedBlackController::ownsButton(BarButton button) const
{
    switch (button) {
    case BarButton::BtnRed:
    case BarButton::BtnBlack:
    case BarButton::BtnNo:
    case BarButton::BtnCash:
    case BarButton::Btn12: return true;
    default: return false;
    }
}

void RedBlackController::enter()
{
    applyAlwaysSeven();
    prompt();
}

void RedBlackController::press(BarButton button)
{
    switch (button) {
    case BarButton::BtnRed: colourGuess(Colour::Red, false); break;
    case BarButton::BtnBlack: colourGuess(Colour::Black, false); break;
    // The colour passed here is replaced inside colourGuess by randomGuess.
    case BarButton::BtnNo: colourGuess(Colour::Red, true); break;
    case BarButton::BtnCash: take(); break;
    case BarButton::Btn12: half(); break;
    default: break;
    }
}

void RedBlackController::showButtons(bool shown)
{
    for (BarButton b : {BarButton::BtnBlack, BarButton::BtnRed, BarButton::BtnNo, BarButton::BtnCash})
        show(b, shown);
}

void RedBlackController::prompt()
{
    RoundState& st = s();
    if (doubleup::heartbeat(st.DoubleStage)) {
        Pause::processEvents();
        core::Delay(1000);
    }
    // The table, deck, cleared holds and message are set up once per series; later prompts after
    // right guesses only move the ladder.
    if (st.Series != SeriesStage::RedBlackShown) {
        st.Series = SeriesStage::RedBlackShown;
        showCardTable(true);
        view_.showDeckBack();
        round_.clearHolds();
        view_.showMessage("Red or Black?");
    }
    // At the top the win becomes the top prize and only the cash button stays on the bar.
    if (doubleup::atTop(st.DoubleStage)) {
        startTopMusic();
        setWin(st.TopPrize);
        view_.showMessage("Yahoo-o!");
        show(BarButton::BtnCash, true);
        show(BarButton::BtnCash1, false);
        for (BarButton b : {BarButton::BtnRed, BarButton::BtnBlack, BarButton::BtnNo, BarButton::Btn12})
            show(b, false);
        enable(BarButton::BtnCash, true);
        ladderTopReached(true);
    } else {
        ladderStage(st.DoubleStage, true);
    }
    enable(BarButton::BtnCash, true);
    show(BarButton::BtnCash, true);
}

void RedBlackController::colourGuess(Colour colour, bool randomPick)
{
    RoundState& st = s();
    // At the top guesses are ignored, so take is the only way on.
    if (doubleup::atTop(st.DoubleStage))
        return;
    // The step object lives until the method returns, so the whole guess runs as one step of the
    // round.
    GameStep step(round_);

    if (variantRules(round_.variant()).tenthRow && st.DoubleStage == 10)
        st.DoubleStage = 9;
    const bool counted = statistics();
    if (counted)
        core::addCount(st.Stats.RedBlackAttempts);
    showButtons(false);

    doubleup::Luck luck = doubleup::Luck::Natural;
    if (randomPick) {
        colour = RedBlack::randomGuess(random_.next(100));
    } else {
        // The roll is 0..100, but when statistics are counted it is replaced by the luck option
        // itself.
        st.LuckRoll = random_.next(101);
        if (counted)
            st.LuckRoll = round_.options().LuckRedBlack;
        luck = doubleup::luckDecision(round_.options().LuckRedBlack, st.LuckRoll);
    }
    drawRowCard(RedBlack::drawFor(colour, luck));
    // DoubleStage is not lowered yet, so this reads the place that drawRowCard just filled.
    const core::CardCode card = st.RowCards[RedBlack::placeOf(st.DoubleStage) - 1];

    if (RedBlack::wins(colour, card)) {
        playCue(sound_, Cue::Yes);
        if (counted && luck == doubleup::Luck::Natural)
            core::addCount(st.Stats.RedBlackVictories);
        // Stages count down: a lower stage is a higher step of the ladder.
        --st.DoubleStage;
        setWin(doubleup::doubled(st.WinAmount));
        // The announcement leads through the entry back to the prompt, which
        // at the top pays the top prize.
        round_.announceAgain();
        Pause::processEvents();
        Pause::sleep(700);
    } else {
        // After a forced loss the stake stays shown until FinishRound.
        if (luck == doubleup::Luck::Natural) {
            st.Money.DoubleUpLost += st.WinAmount;
            setWin(0);
        }
        playCue(sound_, Cue::No);
        if (randomPick) {
            Pause::sleep(2000);
            Pause::processEvents();
        } else {
            Pause::processEvents();
            Pause::sleep(2000);
        }
        round_.finish();
    }
    // Random guesses get extra event processing before the buttons come back.
    if (randomPick) {
        Pause::processEvents();
        Pause::processEvents();
    }
    // At the top the buttons stay hidden, because the prompt has left only cash.
    if (!doubleup::atTop(st.DoubleStage))
        showButtons(true);
}

void RedBlackController::drawRowCard(RedBlack::Draw kind)
{
    RoundState& st = s();
    const int place = RedBlack::placeOf(st.DoubleStage);
    // The excluded cards are the row's cards before this place plus both hands; for place 3 these
    // are RowCards[0] and RowCards[1].
    std::vector<core::CardCode> excluded(st.RowCards.begin(), st.RowCards.begin() + (place - 1));
    excluded.insert(excluded.end(), st.DealtHand.begin(), st.DealtHand.end());
    excluded.insert(excluded.end(), st.CurrentHand.begin(), st.CurrentHand.end());
    const core::CardCode card = RedBlack::drawCard(kind, jokerDeck(), excluded, random_);
    st.RowCards[place - 1] = card;
    // The back shows for 440 ms before the face, so the card appears to turn.
    view_.showRowBack(place);
    Pause::processEvents();
    Pause::sleep(440);
    view_.showRowFace(place, card);
}

void RedBlackController::take()
{
    RoundState& st = s();
    GameStep step(round_);
    showButtons(false);
    creditWin();
    view_.runLadder(false);
    Pause::processEvents();
    view_.setLadderFrame(0);
    view_.runCashOut(true, false);
    Pause::processEvents();
    stopTopMusic();
    Pause::processEvents();
    playCue(sound_, Cue::Home);
    // With SeeNextCard at stages 3..9, a natural card is turned at the current stage's place; for
    // example, stage 5 shows it at place 5.
    if (round_.options().SeeNextCard && st.DoubleStage >= 3 && st.DoubleStage <= 9) {
        // What the next guess would have turned.
        drawRowCard(RedBlack::Draw::Natural);
        Pause::processEvents();
        core::Delay(1000);
    }
    core::Delay(1000);
    showButtons(true);
    round_.finish();
    round_.updatePayHint();
}

void RedBlackController::half()
{
    RoundState& st = s();
    // A half is ignored while Btn12 is not offered.
    if (!offered(BarButton::Btn12))
        return;
    GameStep step(round_);
    enable(BarButton::Btn12, false);
    // A zero stake has nothing to halve, so nothing is credited.
    if (st.WinAmount > 0) {
        playCue(sound_, Cue::Halt);
        const auto h = doubleup::takeHalf(st.WinAmount, st.TopPrize);
        setWin(h.stake);
        setTop(h.topPrize);
        credit(h.credited);
    }
    enable(BarButton::Btn12, true);
    // The series ends here if the half left no stake.
    endIfStakeGone();
}

}  // namespace dealora
