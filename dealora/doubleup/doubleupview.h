#pragma once
// What the additional games ask of the table. Their panel (DoubleUpPanel)
// implements it: every call shows one thing and returns at once; the
// double-up controller orders the calls and makes the pauses between them.

#include "core/rules/cards.h"

#include <string>

namespace dealora {

// The buttons of the two bars: Panel3 (Red-Black) and Panel4 (Big-Small
// and Russian roulette).
enum class BarButton { BtnRed, BtnBlack, BtnNo, BtnCash, Btn12, BtnYes1, BtnHalf1, BtnCash1 };

class DoubleUpView {
public:
    virtual ~DoubleUpView() = default;

    // Whether the bars take a press in the round's phase: while they do not,
    // every button looks disabled; then each looks as the game set it.
    virtual void showGate(bool acts) = 0;
    virtual void showButton(BarButton button, bool shown) = 0;
    virtual void enableButton(BarButton button, bool on) = 0;
    virtual void showMessage(const std::string& text) = 0;   // message1
    virtual void hideMessage() = 0;

    // The card table of the card games with its bar (Panel3 for Red-Black,
    // Panel4 for Big-Small), the ladder and the top prize.
    virtual void showCardTable(bool redBlack) = 0;
    // The roulette table instead of the card table, with Panel4 and the ladder.
    virtual void showRouletteTable() = 0;

    virtual void setLadderFrame(int frame) = 0;
    virtual void runLadder(bool run) = 0;
    virtual void runCashOut(bool redBlack, bool run) = 0;   // stopped at frame 0
    // The ladder stopped and the card table put away; then every piece of
    // the games (bars, tables, ladder, pistol) put away.
    virtual void stopLadder() = 0;
    virtual void putAwayPieces() = 0;

    // The deck and the row of the card table (places 1..7).
    virtual void showDeckBack() = 0;
    virtual void showRowBack(int place) = 0;
    virtual void showRowFace(int place, core::CardCode card) = 0;
    virtual void hideRowCard(int place) = 0;
    // A hand card in its turning picture (positions 1..5).
    virtual void showTurning(int position) = 0;
    // The hand's cards, which Big-Small deals and picks from: a back, a face,
    // and whether they take a press (with the hand cursor).
    virtual void showHandBack(int position) = 0;
    virtual void showHandCard(int position, core::CardCode card) = 0;
    virtual void setHandEnabled(bool on) = 0;
    virtual void setHandCursors(bool hand) = 0;

    // Russian roulette.
    virtual void showRouletteAmount(int amount) = 0;
    virtual void setPistolFrame(int frame) = 0;
    virtual void spinDrum() = 0;
    virtual void flashBlood(bool red) = 0;
};

}  // namespace dealora
