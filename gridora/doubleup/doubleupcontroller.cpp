/*
 * Runs the double-up series for the round. OfferDoubleUp puts the win on the panel; ButDublClick
 * clears the grid and enters the chosen game; hand and pick clicks go to the current game; the
 * games report back through DoubleUpWinStep or loseSeries. ButTakeClick credits the win and
 * finishes the round. Each player action passes RoundPort::admits and runs as one step through
 * runGameStep. CurrentGame holds the AdditionalGameChoice value in play and is looked up in games_
 * on each click.
 */
#include "doubleupcontroller.h"

#include "cardgamecontroller.h"
#include "coingamecontroller.h"
#include "gridora/pictureshow/pictureshow.h"
#include "gridora/round/roundview.h"
#include "series.h"

namespace gridora {

DoubleUpController::DoubleUpController(RoundPort& round, DoubleUpView& view, TableView& table, core::Random& random)
    : round_(round), view_(view), table_(table), random_(random)
{
    // The additional games, one line each.
    games_.push_back(std::make_unique<CoinGameController>(*this, round, view, table, random));
    games_.push_back(std::make_unique<BigSmallController>(*this, round, view, table, random));
    games_.push_back(std::make_unique<RedBlackController>(*this, round, view, table, random));
}

DoubleUpController::~DoubleUpController() = default;

// A linear search over the registered games. An id matching none, such as 0 before the first
// press, yields nullptr, and the click handlers then do nothing.
AdditionalGame* DoubleUpController::gameOf(int id) const
{
    for (const auto& game : games_)
        if (game->id() == id)
            return game.get();
    return nullptr;
}

bool DoubleUpController::OfferDoubleUp()
{
    // With NoGame nothing is shown, and false tells the caller no double-up was offered.
    if (round_.options().AdditionalGame == NoGame)
        return false;
    round_.restIn(RoundStage::OfferingDoubleUp);
    view_.showDoubleUpPanel(true);
    view_.enableDoubleUpButtons(true, true);
    return true;
}

void DoubleUpController::ButDublClick()
{
    RoundPort& r = round_;
    // The offer is checked besides the gate, so a press when no win lies on the panel is ignored.
    if (!r.admits(Input::DoubleUp) || !r.doubleUpOffered())
        return;
    r.runGameStep(RoundStage::PlayingDoubleUp, [this, &r] {
        // The grid is cleared for the game.
        r.lockTable();
        view_.enableDoubleUpButtons(false, true);
        r.clearGridForGame();
        table_.playCue(Cue::Menu);
        table_.pump();
        table_.pause(300);
        // With the random choice every press draws its game anew.
        CurrentGame = gameOfPress(r.options().AdditionalGame, random_);
        view_.showPictureArea();
        if (AdditionalGame* game = current())
            game->enter();
    });
}

void DoubleUpController::beginSeries()
{
    if (round_.series().begin(round_.win()))
        view_.showLadder(0);
}

void DoubleUpController::chooseHand(Hand hand)
{
    AdditionalGame* game = current();
    // Besides the gate, the move must be the hand input and the round must rest in the game's
    // awaiting stage, so a hand click during a card game is dropped.
    if (!game || !round_.admits(game->move()) || game->move() != Input::Hand ||
        round_.restingStage() != game->awaiting())
        return;
    round_.runGameStep(RoundStage::PlayingDoubleUp, [game, hand] { game->chooseHand(hand); });
}

void DoubleUpController::pickCard(int cell)
{
    AdditionalGame* game = current();
    if (!game || !isPickCell(cell) || game->move() != Input::CardPick || !round_.admits(game->move()) ||
        round_.restingStage() != game->awaiting())
        return;
    round_.runGameStep(RoundStage::PlayingDoubleUp, [game, cell] { game->pick(cell); });
}

void DoubleUpController::DoubleUpWinStep()
{
    RoundPort& r = round_;
    DoubleUpSeries& series = r.series();
    // winStep computes the new win from the current one, and the ladder is redrawn at the series'
    // new step.
    r.setWin(series.winStep(r.win()));
    view_.showLadder(series.DoubleUpStep);
    // At the top, Double Up is disabled, the pyramid animates, the round rests in TopPrize and
    // every registered game hides its pieces, since the one that climbed is not singled out.
    if (series.atTop()) {
        view_.enableDoubleUpButtons(false, true);
        view_.completeLadder();
        r.restIn(RoundStage::TopPrize);
        for (const auto& game : games_)
            game->hidePanel();
        view_.hideTopPrize();
        view_.hideInstruction();
        table_.pump();
        view_.startTopMusic();
    }
    // With the picture show on, each reached step shows its picture from the round's set.
    if (r.options().PictureShow)
        view_.showShowPicture(showPictureName(r.pictureSet(), series.DoubleUpStep));
}

void DoubleUpController::ButTakeClick()
{
    RoundPort& r = round_;
    if (!r.admits(Input::Take) || !r.doubleUpOffered())
        return;
    r.runGameStep(RoundStage::CountingWin, [this, &r] {
        // The music is stopped only if it is playing, which is only after the top was reached.
        if (view_.topMusicPlaying())
            view_.stopTopMusic();
        table_.pump();
        table_.pause(300);
        table_.playCue(Cue::Home);
        view_.showPanelShield(true);
        view_.showDoubleUpPanel(false);
        for (const auto& game : games_)
            game->hidePanel();
        view_.hideLadder();
        view_.hideTopPrize();
        view_.showTakeReminder(false);
        view_.hideInstruction();
        view_.enableDoubleUpButtons(false, false);
        // The win is credited while the shield covers the panel, then the round finishes.
        r.creditIn(r.win());
        table_.pump();
        view_.showPanelShield(false);
        r.finish();
    });
}

void DoubleUpController::loseSeries()
{
    // The win is forfeited before finish, so the round ends with nothing to credit.
    round_.loseWin();
    round_.finish();
}

}  // namespace gridora
