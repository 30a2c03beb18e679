/*
 * Gives every additional game the same moves on the round, through its RoundPort only: money goes
 * in by credit, setWin and setTop, and presses run inside a GameStep. show and enable write both
 * BarState and the view, and offered reads BarState alone, so the two agree only while every
 * change goes through them. takeOnChoiceBar and halveOnChoiceBar are the TAKE and HALF presses
 * that Big-Small and the roulette share.
 */
#include "seriescontroller.h"

#include "series.h"

#include "dealora/round/cues.h"
#include "dealora/round/roundrules.h"
#include "dealora/round/variantrules.h"

#include "core/platform/pause.h"
#include "core/rules/money.h"

namespace dealora {

using core::Pause;

SeriesController::SeriesController(RoundPort& round, core::Random& random, core::SoundPlayer& sound,
                                   DoubleUpView& view, BarState& bars)
    : round_(round), random_(random), sound_(sound), view_(view), bars_(bars)
{
}

RoundState& SeriesController::s() { return round_.roundState(); }
const RoundState& SeriesController::s() const { return round_.roundState(); }
bool SeriesController::statistics() const { return round_.options().StatisticsEnabled(); }
bool SeriesController::jokerDeck() const { return variantRules(round_.variant()).jokerDeck; }

std::optional<int> SeriesController::ownValue() const { return winAmount(round_.variant(), s().Bet, s().Eval); }

void SeriesController::credit(int amount) { round_.creditIn(amount); }
void SeriesController::setWin(int amount) { round_.setWin(amount); }
void SeriesController::setTop(int amount) { round_.setTopPrize(amount); }

void SeriesController::creditWin()
{
    credit(s().WinAmount);
    setWin(0);
}

void SeriesController::applyAlwaysSeven()
{
    RoundState& st = s();
    if (st.AlwaysSeven) {
        const auto start = doubleup::alwaysSeven(st.DoubleStage, st.WinAmount, st.TopPrize, ownValue());
        st.DoubleStage = start.stage;
        setTop(start.topPrize);
    }
    // The flag is cleared whether or not it was set, so a second call does nothing until the flag
    // is set again.
    st.AlwaysSeven = false;
}

void SeriesController::startTopMusic() { sound_.PlayMusic(); }

void SeriesController::stopTopMusic()
{
    if (sound_.musicTimerActive())
        sound_.StopMusic();
}

void SeriesController::show(BarButton button, bool shown)
{
    bars_.shown[static_cast<int>(button)] = shown;
    view_.showButton(button, shown);
}

void SeriesController::enable(BarButton button, bool on)
{
    bars_.enabled[static_cast<int>(button)] = on;
    view_.enableButton(button, on);
}

bool SeriesController::offered(BarButton button) const
{
    return bars_.shown[static_cast<int>(button)] && bars_.enabled[static_cast<int>(button)];
}

void SeriesController::showChoiceButtons(bool shown)
{
    for (BarButton b : {BarButton::BtnYes1, BarButton::BtnHalf1, BarButton::BtnCash1})
        show(b, shown);
}

void SeriesController::showCardTable(bool redBlack)
{
    bars_.cardTableUp = true;
    view_.showCardTable(redBlack);
}

void SeriesController::ladderTopReached(bool redBlackBar)
{
    view_.runCashOut(redBlackBar, true);
    view_.setLadderFrame(7);
    core::Delay(1000);
    view_.setLadderFrame(0);
    view_.runLadder(true);
}

void SeriesController::ladderStage(int stage, bool beat)
{
    if (const auto frame = doubleup::ladderFrame(stage))
        view_.setLadderFrame(*frame);
    if (beat && doubleup::heartbeat(stage))
        playCue(sound_, Cue::Serdze);
}

void SeriesController::endIfStakeGone()
{
    if (s().WinAmount > 0)
        return;
    playCue(sound_, Cue::Home);
    round_.finish();
    round_.updatePayHint();
}

// TAKE on the choice bar: the stake to the credit, the round finished.
void SeriesController::takeOnChoiceBar(AdditionalGame& game)
{
    GameStep step(round_);
    // YES and TAKE are disabled while the cash-out runs and events are processed, so a second
    // press cannot act until the round is finished.
    enable(BarButton::BtnYes1, false);
    enable(BarButton::BtnCash1, false);
    stopTopMusic();
    playCue(sound_, Cue::Home);
    // payStake is the game's own, so the roulette credits its amount here rather than the win.
    game.payStake();
    view_.runCashOut(false, false);
    view_.runLadder(false);
    Pause::processEvents();
    view_.setLadderFrame(0);
    core::Delay(1000);
    enable(BarButton::BtnCash1, true);
    round_.finish();
    round_.updatePayHint();
    enable(BarButton::BtnYes1, true);
}

// HALF on the choice bar: half the stake to the credit, the rest stays at
// stake (the roulette's amount with it).
void SeriesController::halveOnChoiceBar(bool roulette)
{
    RoundState& st = s();
    if (!offered(BarButton::BtnHalf1))
        return;
    GameStep step(round_);
    enable(BarButton::BtnHalf1, false);
    // For the roulette the win is first set to the roulette's amount, so the half is taken of
    // that.
    if (roulette)
        setWin(st.RouletteAmount);
    if (st.WinAmount > 0) {
        // A win of 9 with a top prize of 1000 gives a stake of 4, a top of 500 and 4 credited; a
        // win of 1 gives a stake of 0 and nothing credited, and endIfStakeGone below then finishes
        // the round.
        const auto h = doubleup::takeHalf(st.WinAmount, st.TopPrize);
        setWin(h.stake);
        setTop(h.topPrize);
        credit(h.credited);
        playCue(sound_, Cue::Halt);
    }
    enable(BarButton::BtnHalf1, true);
    // The roulette's amount is copied back from the win for every game, which keeps it equal to
    // the stake after the half.
    st.RouletteAmount = st.WinAmount;
    if (roulette)
        view_.showRouletteAmount(st.RouletteAmount);
    Pause::processEvents();
    core::Delay(500);
    if (roulette)
        playCue(sound_, Cue::Serdze);
    endIfStakeGone();
}

}  // namespace dealora
