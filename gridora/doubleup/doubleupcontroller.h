#pragma once
// DoubleUpController: the double-up series on the table. A win offered on
// the double-up panel is risked step by step in the coin game or one of the
// card games (or a random one at every press), climbing the pyramid to the
// top prize, until the player takes it or a step is lost.
//
// The decisions are the rules units' (series.h, coingame.h, cardgames.h);
// the controller plays them out through the round's gate and steps and
// shows them through DoubleUpView.

#include "coingame.h"
#include "core/rules/random.h"

#include <string>

namespace gridora {

class RoundController;
class RoundView;

// What the double-up asks of the table.
class DoubleUpView {
public:
    virtual ~DoubleUpView() = default;
    virtual void showDoubleUpPanel(bool shown) = 0;                  // Panel2
    virtual void enableDoubleUpButtons(bool doubleUp, bool take) = 0;
    virtual void showPanelShield(bool shown) = 0;                    // imDublBlock
    virtual void showPictureArea() = 0;                              // gerl
    virtual void showShowPicture(const std::string& name) = 0;       // "" empties gerl
    virtual void showHands(bool shown) = 0;                          // both closed and clickable
    virtual void showHand(Hand hand, const char* picture) = 0;
    virtual void enableHand(Hand hand, bool enabled) = 0;
    virtual void showTopPrize(int prize) = 0;                        // Label18
    virtual void hideTopPrize() = 0;
    virtual void showTakeReminder(bool shown) = 0;                   // Label19
    virtual void showInstruction(const char* text) = 0;              // Label20
    virtual void hideInstruction() = 0;
    virtual void showPickCursors(bool hand) = 0;                     // l16..l20
    virtual void showCardAt(int cell, int card) = 0;                 // a card that need not lie in the grid
    // The pyramid: step 0..5 shown; at the top it animates.
    virtual void showLadder(int step) = 0;
    virtual void completeLadder() = 0;
    virtual void hideLadder() = 0;
    virtual void startTopMusic() = 0;
    virtual void stopTopMusic() = 0;
    virtual bool topMusicPlaying() const = 0;
};

class DoubleUpController {
public:
    DoubleUpController(RoundController& round, RoundView& view, core::Random& random)
        : round_(round), view_(view), random_(random)
    {
    }

    // The win of the round goes on the panel. False when no game is chosen.
    bool OfferDoubleUp();
    void ButDublClick();
    void ButTakeClick();
    void HandRKClick() { chooseHand(Hand::Right); }
    void HandLKClick() { chooseHand(Hand::Left); }
    // A click on pick cell 16..20 while a card game waits.
    void pickCard(int cell);
    void DoubleUpWinStep();

    int CurrentGame = 0;   // the game of the step being played (1..3)

private:
    void startCoinGame();
    void startCardGame(int game);
    void beginSeries();
    void chooseHand(Hand hand);
    void pickBigSmall(int cell);
    void pickRedBlack(int cell);
    void wonCardStep();
    void revealAndEnd();
    void loseStake();

    RoundController& round_;
    RoundView& view_;
    core::Random& random_;
};

}  // namespace gridora
