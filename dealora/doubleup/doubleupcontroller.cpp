#include "doubleupcontroller.h"

#include "bigsmallcontroller.h"
#include "redblackcontroller.h"
#include "roulettecontroller.h"
#include "series.h"

namespace dealora {

namespace {

// The gate's input of each bar button.
Input inputOf(BarButton button)
{
    switch (button) {
    case BarButton::BtnRed: return Input::Red;
    case BarButton::BtnBlack: return Input::Black;
    case BarButton::BtnNo: return Input::RandomGuess;
    case BarButton::BtnCash:
    case BarButton::BtnCash1: return Input::Take;
    case BarButton::Btn12:
    case BarButton::BtnHalf1: return Input::Half;
    case BarButton::BtnYes1: return Input::Go;
    }
    return Input::Take;
}

}  // namespace

DoubleUpController::DoubleUpController(RoundPort& round, core::Random& random, core::SoundPlayer& sound,
                                       DoubleUpView& view)
    : kit_(round, random, sound, view, bars_)
{
    // The additional games, one line each.
    games_.push_back(std::make_unique<RedBlackController>(round, random, sound, view, bars_));
    games_.push_back(std::make_unique<BigSmallController>(round, random, sound, view, bars_));
    games_.push_back(std::make_unique<RouletteController>(round, random, sound, view, bars_));
}

AdditionalGame* DoubleUpController::gameFor(DoubleUpGame game) const
{
    for (const auto& registered : games_)
        if (registered->id() == game)
            return registered.get();
    return nullptr;
}

AdditionalGame* DoubleUpController::current() const { return gameFor(kit_.s().Game); }

// ---- the entry ------------------------------------------------------------

void DoubleUpController::enter()
{
    RoundState& st = kit_.s();
    if (!st.seriesOn()) {
        st.Series = SeriesStage::Running;
        st.DoubleStage = st.Eval.CombinationRank;
        kit_.setTop(doubleup::atLeastOwnValue(st.TopPrize, kit_.ownValue()));
    }
    if (AdditionalGame* game = current())
        game->enter();
}

void DoubleUpController::press(BarButton button)
{
    if (!kit_.round_.admit(inputOf(button)))
        return;
    AdditionalGame* game = current();
    if (game && game->ownsButton(button))
        game->press(button);
}

void DoubleUpController::pick(int position)
{
    if (position < 1 || position > 5 || !kit_.s().pickAwaited() || !kit_.round_.admit(Input::Pick))
        return;
    if (AdditionalGame* game = current())
        game->pick(position);
}

void DoubleUpController::payStakeNow()
{
    if (!kit_.s().seriesOn())
        return;
    kit_.stopTopMusic();
    if (AdditionalGame* game = current())
        game->payStake();
}

// ---- the bars around a round ------------------------------------------------

void DoubleUpController::prepareBars(bool redBlack)
{
    kit_.show(BarButton::BtnCash, redBlack);
    kit_.show(BarButton::BtnCash1, !redBlack);
}

// The end of a round: the bars as the next game will need them. Both bars
// are made whole: with the game drawn at random the next series may be
// either, and a top reached hid the half buttons.
void DoubleUpController::resetBars(bool redBlack)
{
    kit_.show(BarButton::Btn12, true);
    kit_.show(BarButton::BtnHalf1, true);
    kit_.show(BarButton::BtnYes1, true);
    prepareBars(redBlack);
}

void DoubleUpController::stopLadder()
{
    bars_.cardTableUp = false;
    kit_.view_.stopLadder();
}

void DoubleUpController::putAway() { kit_.view_.putAwayPieces(); }

}  // namespace dealora
