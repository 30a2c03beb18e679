#pragma once
// What the Jack Pot game shows: the window (TAboutBox4) implements it, every
// call shows one thing and returns at once; the Jack Pot controller orders
// the calls, keeps the game and its timers and makes the pauses.

#include <QString>
#include <array>

namespace dealora {

class JackPotView {
public:
    virtual ~JackPotView() = default;

    // Opens modally and returns once the window has closed (closeWindow).
    virtual void openModal() = 0;
    virtual void closeWindow() = 0;

    // The opening look: both counts at 0, "Press any key", no prompt, no
    // "Yes!", no "Yes?", no winner line, the cards taking presses.
    virtual void showOpening() = 0;
    // The three cards by picture name.
    virtual void showCards(const std::array<QString, 3>& pictures) = 0;
    // The jackpot counted so far (while counting), then the whole of it.
    virtual void showCount(int counted) = 0;
    virtual void showCounted(int total) = 0;
    // "Find the Jocker" and the "Yes!" button.
    virtual void showPrompt(bool shown) = 0;
    virtual void showConfirm(bool shown) = 0;
    virtual void enableConfirm(bool on) = 0;
    // "Yes?" over the chosen card (0..2), or over none (-1).
    virtual void showChosen(int card) = 0;
    virtual void setCardsEnabled(bool on) = 0;
    // The winner line: the amount counting up, then standing.
    virtual void showWinner() = 0;
    virtual void showWonCount(int won) = 0;
    virtual void showWon(int won) = 0;
    // The flash of the third find.
    virtual void flash(bool on) = 0;
};

}  // namespace dealora
