#pragma once
// TableKeys: the twelve-lines table played from the keyboard.
//
// Every key stands for a click of one control of the table and calls the
// handler that click calls, so it meets the round's gate exactly as the
// click would: a key never acts where its click would not. The keys that
// both games share (Esc, F1, F2, the start screen and Panel4) stay the
// session's; the form hands the rest here.
//
//   Enter           deal / draw (the deck); where a pick is awaited, the
//                   chosen hand, card or joker cell
//   arrows          move the cell cursor over the grid; in a pick, the choice
//   Space           press the cursor's cell: hold or release it, deal into
//                   it while dealing by hand, pick it
//   H               hold or release the cursor's cell (only while holding)
//   D, Insert       deal into the cursor's cell (only while dealing by hand)
//   1..5            in a pick: that hand (1 left, 2 right), pick card or joker cell
//   + (=), -        every line's bet up / down one ("Bet +", "Bet -")
//   PgUp, PgDn      every line's bet up / down ten (their right click)
//   L, Shift+L      choose the next / previous line
//   ], [            the chosen line's bet up / down
//   C, Shift+C      credit +100 / +1000
//   U, T            double up, take
//   A, R            deal automatic or by hand; in order or at random
//   Ctrl+T, Ctrl+O, Ctrl+A, Ctrl+H   totals, options, about, history
//   F11, Ctrl+Q     window or full screen, exit

#include "gridora/round/grid.h"
#include "gridora/round/roundrules.h"

#include <QString>
#include <Qt>
#include <functional>
#include <vector>

namespace gridora {

class RoundController;

class TableKeys {
public:
    // The handlers of the table's clicks, as the form wires its controls.
    struct Handlers {
        std::function<void()> deck;
        std::function<void(int cell)> cell;
        std::function<void(int line, Qt::MouseButton button)> lineLabel;
        std::function<void(Qt::MouseButton button)> betUp, betDown, credit;
        std::function<void()> dealChoice, orderChoice;
        std::function<void()> doubleUp, take, leftHand, rightHand;
        std::function<void()> totals, options, about, history, windowMode, exit;
    };
    // What the cursor stands on: a cell of the grid, a hand of the coin game
    // or a line's bet.
    struct Spot {
        enum class Kind { Cell, Hand, Line } kind = Kind::Cell;
        int number = 1;   // the cell 1..25, the hand (1 left, 2 right), the line 1..12
        bool operator==(const Spot&) const = default;
    };

    TableKeys(const RoundController& round, Handlers handlers);

    // True when the key is one of the table's (whether or not the gate let
    // it act). A key held down repeats only where a click would be repeated
    // (the cursor, the bets, the credit).
    bool keyPress(int key, Qt::KeyboardModifiers modifiers, bool repeated = false);

    // The cursor of the grid and the chosen line (kept between rounds).
    int cursorCell() const { return cursorCell_; }
    int chosenLine() const { return line_ == 0 ? 1 : line_; }
    // The focus ring went to a cell: the cursor follows it.
    void setCursorCell(int cell);
    // The focus ring went to a line's bet: the line keys act on it.
    void setChosenLine(int line)
    {
        if (line >= 1 && line <= LineCount)
            line_ = line;
    }
    // The cell, hand or line the keys act on now.
    Spot spot() const;
    // The cursor moved (an arrow, a digit, L): the form shows it.
    std::function<void(Spot)> moved;

    // The choices a pick awaits in this stage (cells, or the hands 1, 2);
    // empty when no pick is awaited.
    std::vector<int> choices() const;
    bool pickAwaited() const { return !choices().empty(); }

private:
    bool pickKey(int key);
    void moveCursor(int key);
    void pick();
    void chooseLine(int step);
    int choice() const;   // the choice the keys act on in a pick

    const RoundController& round_;
    Handlers on_;
    int cursorCell_ = 1;
    int hand_ = 1;
    int line_ = 0;   // none chosen yet: L starts at line 1, Shift+L at line 12
};

}  // namespace gridora
