#pragma once
// DoubleUpController: the double-up series on the table. A win offered on
// the double-up panel is risked step by step in one of the additional games
// (or a random one at every press), climbing the pyramid to the top prize,
// until the player takes it or a step is lost.
//
// The games are registered once, in the list the constructor builds; each
// plays its steps through the AdditionalGame interface and hands the
// outcome back here. The decisions are the rules units' (series.h,
// coingame.h, cardgames.h); the controller plays them out through the
// round's port (gate, steps, the win and the credit) and shows them through
// DoubleUpView.

#include "additionalgame.h"
#include "doubleupview.h"
#include "roundport.h"

#include "core/rules/random.h"

#include <memory>
#include <vector>

namespace gridora {

class TableView;

class DoubleUpController {
public:
    DoubleUpController(RoundPort& round, DoubleUpView& view, TableView& table, core::Random& random);
    ~DoubleUpController();

    // The win of the round goes on the panel. False when no game is chosen.
    bool OfferDoubleUp();
    void ButDublClick();
    void ButTakeClick();
    void HandRKClick() { chooseHand(Hand::Right); }
    void HandLKClick() { chooseHand(Hand::Left); }
    // A click on pick cell 16..20 while a card game waits.
    void pickCard(int cell);
    // Everything of the double-up leaves the table (the round is reset).
    void clearPanel() { view_.showEmptyPanel(); }

    // ---- what the games hand back ---------------------------------------
    // A new series takes the win as its base and shows the ladder's foot;
    // a running one keeps its own.
    void beginSeries();
    // A won step: the win climbs, the ladder shows it; at the top only Take
    // is left and the top music plays.
    void DoubleUpWinStep();
    // A lost step: the stake is lost and the round ends.
    void loseSeries();

    int CurrentGame = 0;   // the game of the step being played (1..3)

private:
    AdditionalGame* gameOf(int id) const;
    AdditionalGame* current() const { return gameOf(CurrentGame); }
    void chooseHand(Hand hand);

    RoundPort& round_;
    DoubleUpView& view_;
    TableView& table_;
    core::Random& random_;
    std::vector<std::unique_ptr<AdditionalGame>> games_;
};

}  // namespace gridora
