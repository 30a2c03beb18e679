/*
 * Turns key presses into calls of the table's click handlers, reading the stage and the gates from
 * the RoundController it holds by reference. keyPress first filters by modifiers and auto-repeat.
 * It then calls a handler directly or goes through the cursor helpers. choices lists what a pick
 * awaits in the current stage, and choice, spot, moveCursor, pickKey and pick all work from that
 * list. cursorCell_, hand_ and line_ persist across stages and are matched against the picks only
 * when read, and every change made by an arrow, a digit, L or a bracket is reported through moved.
 */
#include "tablekeys.h"

#include "gridora/bonus/findjoker.h"
#include "gridora/doubleup/cardgames.h"
#include "gridora/round/roundcontroller.h"

#include <algorithm>

namespace gridora {

// The controller is held by reference, so it must outlive this object.
TableKeys::TableKeys(const RoundController& round, Handlers handlers) : round_(round), on_(std::move(handlers)) {}

std::vector<int> TableKeys::choices() const
{
    std::vector<int> picks;
    // Only these three stages offer a pick; any other stage gives an empty list, which makes
    // pickAwaited false.
    switch (round_.stage()) {
    case RoundStage::ChoosingHand: picks = {1, 2}; break;
    case RoundStage::PickingCard:
        for (int cell = FirstPickCell; cell <= LastPickCell; ++cell)
            picks.push_back(cell);
        break;
    case RoundStage::JokerPicking:
        for (int cell = FirstJokerCell; cell <= LastJokerCell; ++cell)
            picks.push_back(cell);
        break;
    default: break;
    }
    return picks;
}

int TableKeys::choice() const
{
    const std::vector<int> picks = choices();
    if (picks.empty())
        return cursorCell_;
    // In the hand stage the remembered hand is matched, otherwise the grid cursor. If the cursor
    // sits on cell 3 and cell 3 is not among the joker cells, the first joker cell is returned;
    // cursorCell_ itself stays 3 until an arrow or digit writes it.
    const int current = round_.stage() == RoundStage::ChoosingHand ? hand_ : cursorCell_;
    // A cursor left outside the picks starts on the first of them.
    return std::find(picks.begin(), picks.end(), current) != picks.end() ? current : picks.front();
}

TableKeys::Spot TableKeys::spot() const
{
    // Hand is reported only while choosing a hand; in a card or joker pick the cell is the chosen
    // pick cell, otherwise the grid cursor.
    if (round_.stage() == RoundStage::ChoosingHand)
        return {Spot::Kind::Hand, choice()};
    return {Spot::Kind::Cell, choice()};
}

void TableKeys::setCursorCell(int cell)
{
    // Values outside 1..CellCount (for example 0 or 26) are ignored and the cursor stays where it
    // was.
    if (cell >= 1 && cell <= CellCount)
        cursorCell_ = cell;
}

namespace {
// The keys let through while held down: arrows, the bet keys, the line brackets and C; L and Enter
// are not among them.
bool repeats(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
    case Qt::Key_C: return true;
    default: return false;
    }
}
}  // namespace

bool TableKeys::keyPress(int key, Qt::KeyboardModifiers modifiers, bool repeated)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    // Alt and Meta combinations are not the table's, so the caller may handle them.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A held non-repeating key is claimed but does nothing, so holding Enter deals only once.
    if (repeated && !repeats(key))
        return true;
    // Any other Ctrl combination returns false instead of falling through, so Ctrl+C adds no
    // credit.
    if (modifiers & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_T: on_.totals(); return true;
        case Qt::Key_O: on_.options(); return true;
        case Qt::Key_A: on_.about(); return true;
        case Qt::Key_H: on_.history(); return true;
        case Qt::Key_Q: on_.exit(); return true;
        default: return false;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pickAwaited())
            pick();
        else
            on_.deck();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: moveCursor(key); return true;
    case Qt::Key_Space:
        if (pickAwaited())
            pick();
        else
            on_.cell(cursorCell_);
        return true;
    case Qt::Key_H:
        // H only holds: the same press would deal while dealing by hand.
        if (round_.holdAllowed())
            on_.cell(cursorCell_);
        return true;
    case Qt::Key_D:
    case Qt::Key_Insert:
        if (round_.dealingByHand())
            on_.cell(cursorCell_);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    // pickKey's false return leaves a digit with no matching choice unclaimed.
    case Qt::Key_5: return pickKey(key);
    case Qt::Key_Plus:
    case Qt::Key_Equal: on_.betUp(Qt::LeftButton); return true;
    case Qt::Key_Minus: on_.betDown(Qt::LeftButton); return true;
    case Qt::Key_PageUp: on_.betUp(Qt::RightButton); return true;
    case Qt::Key_PageDown: on_.betDown(Qt::RightButton); return true;
    case Qt::Key_L: chooseLine(shift ? -1 : 1); return true;
    case Qt::Key_BracketRight:
    case Qt::Key_BracketLeft:
        // The line's labels: a left click raises its bet, a right click lowers it.
        line_ = chosenLine();
        if (moved)
            moved({Spot::Kind::Line, line_});
        on_.lineLabel(line_, key == Qt::Key_BracketRight ? Qt::LeftButton : Qt::RightButton);
        return true;
    case Qt::Key_C: on_.credit(shift ? Qt::RightButton : Qt::LeftButton); return true;
    case Qt::Key_U: on_.doubleUp(); return true;
    case Qt::Key_T: on_.take(); return true;
    case Qt::Key_A: on_.dealChoice(); return true;
    case Qt::Key_R: on_.orderChoice(); return true;
    case Qt::Key_F11: on_.windowMode(); return true;
    default: return false;
    }
}

// 1..5 pick the first, second, ... choice of a pick; elsewhere they do nothing.
bool TableKeys::pickKey(int key)
{
    const std::vector<int> picks = choices();
    // Key_1..Key_5 are consecutive codes, so 1 maps to index 0. In the hand stage, with two picks,
    // digits 3 to 5 return false.
    const std::size_t index = static_cast<std::size_t>(key - Qt::Key_1);
    if (index >= picks.size())
        return false;
    if (round_.stage() == RoundStage::ChoosingHand)
        hand_ = picks[index];
    else
        cursorCell_ = picks[index];
    // The form is told of the new spot before the pick's handler runs.
    if (moved)
        moved(spot());
    pick();
    return true;
}

void TableKeys::moveCursor(int key)
{
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const std::vector<int> picks = choices();
    if (!picks.empty()) {
        // A pick lies in one row: every arrow walks along it, round the end.
        const auto at = std::find(picks.begin(), picks.end(), choice()) - picks.begin();
        const int n = static_cast<int>(picks.size());
        // Adding n-1 steps back without going negative: with n = 2 at index 0, back gives (0+1)%2
        // = 1.
        const int next = picks[static_cast<std::size_t>((at + (back ? n - 1 : 1)) % n)];
        if (round_.stage() == RoundStage::ChoosingHand)
            hand_ = next;
        else
            cursorCell_ = next;
    } else {
        // Over the grid, round the edges of its row or column.
        int row = rowOfCell(cursorCell_) - 1;
        int column = columnOfCell(cursorCell_) - 1;
        const int step = back ? 4 : 1;
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            column = (column + step) % 5;
        else
            row = (row + step) % 5;
        cursorCell_ = row * 5 + column + 1;
    }
    if (moved)
        moved(spot());
}

void TableKeys::pick()
{
    const int chosen = choice();
    // Hand 1 calls the left hand's handler, any other value the right hand's.
    if (round_.stage() == RoundStage::ChoosingHand)
        (chosen == 1 ? on_.leftHand : on_.rightHand)();
    else
        on_.cell(chosen);
}

void TableKeys::chooseLine(int step)
{
    // With no line yet, forward starts at 1 and back at LineCount. Otherwise the line wraps: with
    // 12 lines, 12 forward gives (11+1+12)%12+1 = 1, and 1 back gives (0-1+12)%12+1 = 12.
    if (line_ == 0)
        line_ = step > 0 ? 1 : LineCount;
    else
        line_ = (line_ - 1 + step + LineCount) % LineCount + 1;
    if (moved)
        moved({Spot::Kind::Line, line_});
}

}  // namespace gridora
