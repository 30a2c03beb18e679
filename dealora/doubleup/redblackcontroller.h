#pragma once
// Red-Black: the player guesses the colour of the next card of the row
// (or lets the program guess), takes the stake or half of it.

#include "additionalgame.h"
#include "redblack.h"
#include "seriescontroller.h"

namespace dealora {

class RedBlackController : public AdditionalGame, private SeriesController {
public:
    using SeriesController::SeriesController;

    DoubleUpGame id() const override { return DoubleUpGame::RedBlack; }
    bool ownsButton(BarButton button) const override;
    void enter() override;
    void press(BarButton button) override;   // BtnRed, BtnBlack, BtnNo, BtnCash, Btn12
    void payStake() override { creditWin(); }

private:
    void prompt();
    void showButtons(bool shown);
    void colourGuess(doubleup::Colour colour, bool random);
    void drawRowCard(doubleup::RedBlack::Draw kind);
    void take();
    void half();
};

}  // namespace dealora
