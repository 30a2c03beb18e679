/*
 * Runs Russian roulette on the choice bar: enter copies the win into the roulette's amount and
 * sets stage 7 and the top prize, press sends the trigger to pull and HALF and TAKE to the shared
 * choice-bar moves, and payStake credits the roulette's amount. Each survived pull lowers the
 * stage and the loaded count and raises the amount. Reaching stage 2 pays the top prize, and a
 * shot zeroes the amount and finishes the round.
 */
#include "roulettecontroller.h"

#include "roulette.h"
#include "series.h"

#include "dealora/round/cues.h"

#include "core/platform/pause.h"

namespace dealora {

using core::Pause;

bool RouletteController::ownsButton(BarButton button) const
{
    return button == BarButton::BtnYes1 || button == BarButton::BtnHalf1 || button == BarButton::BtnCash1;
}

void RouletteController::enter()
{
    RoundState& st = s();
    round_.clearHolds();
    playCue(sound_, Cue::Serdze);
    enable(BarButton::BtnCash1, true);
    st.RouletteAmount = st.WinAmount;
    view_.showRouletteAmount(st.RouletteAmount);
    bars_.cardTableUp = false;
    view_.showRouletteTable();
    Pause::processEvents();
    // Frame 2 is the one frameAfter gives for the starting stage 7 (9 − 7).
    view_.setLadderFrame(2);
    setTop(doubleup::Roulette::topPrize(st.RouletteAmount));
    st.DoubleStage = doubleup::Roulette::StartStage;
}

void RouletteController::press(BarButton button)
{
    switch (button) {
    case BarButton::BtnYes1:
        // The trigger acts only while shown and enabled, so presses during a pull, when the choice
        // buttons are hidden, do nothing.
        if (offered(BarButton::BtnYes1))
            pull();
        break;
    case BarButton::BtnHalf1: halveOnChoiceBar(true); break;
    case BarButton::BtnCash1: takeOnChoiceBar(*this); break;
    default: break;
    }
}

void RouletteController::payStake()
{
    RoundState& st = s();
    credit(st.RouletteAmount);
    st.RouletteAmount = 0;
    view_.showRouletteAmount(0);
    setWin(0);
}

void RouletteController::pull()
{
    RoundState& st = s();
    GameStep step(round_);
    showChoiceButtons(false);
    view_.hideMessage();
    enable(BarButton::BtnCash1, false);
    setWin(st.RouletteAmount);
    stopTopMusic();

    st.ChamberRoll = random_.next(doubleup::Roulette::Chambers);
    ++st.ShotsFired;
    view_.setPistolFrame(st.ShotsFired);
    playCue(sound_, Cue::Gun);
    core::Delay(500);
    view_.spinDrum();
    core::Delay(3200);

    // ChambersLoaded drops by one after every survived pull, so each pull is less likely to
    // survive than the one before.
    if (doubleup::Roulette::survives(st.ChamberRoll, st.ChambersLoaded)) {
        playCue(sound_, Cue::Gunno);
        Pause::processEvents();
        core::Delay(300);
        playCue(sound_, Cue::Serdze);
        --st.DoubleStage;
        // The base is read from WinAmount, so it relies on the setWin at the pull's start having
        // put the roulette's amount there.
        st.RouletteAmount = st.WinAmount;
        st.RouletteBase = st.RouletteAmount;
        view_.showMessage("Double Up?");
        st.RouletteAmount = doubleup::Roulette::raise(st.DoubleStage, st.RouletteBase, st.TopPrize);
        view_.setLadderFrame(doubleup::Roulette::frameAfter(st.DoubleStage));
        view_.showRouletteAmount(st.RouletteAmount);
        // Five survived pulls take the stage from 7 to 2; at that point only TAKE stays on the
        // bar.
        if (doubleup::atTop(st.DoubleStage)) {
            st.RouletteAmount = st.TopPrize;
            setWin(st.TopPrize);
            view_.showRouletteAmount(st.RouletteAmount);
            show(BarButton::BtnYes1, false);
            show(BarButton::BtnHalf1, false);
            show(BarButton::BtnCash1, true);
            enable(BarButton::BtnCash1, true);
            view_.showMessage("Double Up?");
            ladderTopReached(false);
            startTopMusic();
        } else {
            showChoiceButtons(true);
            enable(BarButton::BtnCash1, true);
        }
        --st.ChambersLoaded;
        return;
    }

    playCue(sound_, Cue::Gunyes);
    st.RouletteAmount = 0;
    view_.showRouletteAmount(0);
    view_.setLadderFrame(0);
    Pause::processEvents();
    core::Delay(300);
    if (!round_.options().DisableBlood) {
        view_.flashBlood(true);
        Pause::processEvents();
        core::Delay(400);
        view_.flashBlood(false);
    }
    Pause::processEvents();
    core::Delay(1500);
    // A shot opens no Jack Pot.
    st.Eval.Combination = core::HandClass::SuitDraw;
    round_.finish();
}

}  // namespace dealora
