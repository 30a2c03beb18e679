/*
 * Maps the twelve lines to their cells and bet labels, finds a line from either of its labels, and
 * implements the Grid's reset, duplicate check, marker sync and line reading. lineValues goes from
 * card code to picture name to evaluator value, so a card's rank and suit come from the picture
 * table.
 */
#include "grid.h"

#include "picturenames.h"

#include <algorithm>

namespace gridora {

namespace {
// Indexed by line - 1: rows first, then columns, then the two diagonals, each in evaluation order.
constexpr std::array<std::array<int, 5>, LineCount> Lines{{
    {1, 2, 3, 4, 5},
    {6, 7, 8, 9, 10},
    {11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20},
    {21, 22, 23, 24, 25},
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {5, 10, 15, 20, 25},
    {1, 7, 13, 19, 25},
    {5, 9, 13, 17, 21},
}};

// Row bets stand right of the grid (d20..d24), column bets below it
// (d15..d19), the diagonals' bets in the bottom corners where they end.
constexpr std::array<int, LineCount> BetLabels{20, 21, 22, 23, 24, 15, 16, 17, 18, 19, 14, 13};
}  // namespace

// at() throws std::out_of_range for a line outside 1..12.
const std::array<int, 5>& lineCells(int line) { return Lines.at(line - 1); }

int betLabelOfLine(int line) { return BetLabels.at(line - 1); }

int lineOfLabel(int label)
{
    if (label >= 1 && label <= LineCount)
        return label;
    for (int line = 1; line <= LineCount; ++line)
        if (BetLabels[line - 1] == label)
            return line;
    return 0;
}

void Grid::clear()
{
    GridCards.fill(EmptyCard);
    DealtMarker.fill(0);
    HoldMark.fill(false);
}

bool Grid::heldElsewhere(int code, int cell) const
{
    for (int other = 1; other <= CellCount; ++other)
        if (other != cell && card(other) == code)
            return true;
    return false;
}

bool Grid::anyUndealt() const
{
    return std::any_of(DealtMarker.begin(), DealtMarker.end(), [](int m) { return m == 0; });
}

void Grid::syncHoldMarks()
{
    // Held cells get marker 1, so afterwards anyUndealt is true exactly while some cell is not
    // held.
    for (int i = 0; i < CellCount; ++i)
        DealtMarker[i] = HoldMark[i] ? 1 : 0;
}

std::array<core::CardValue, 5> Grid::lineValues(int line) const
{
    std::array<core::CardValue, 5> values{};
    const auto& cells = lineCells(line);
    for (int i = 0; i < 5; ++i)
        values[i] = core::cardValueOfName(pictureOfCard(card(cells[i])));
    return values;
}

const char* pictureOfCard(int code)
{
    if (code < 0 || code > 52)
        return "";
    return pictureTable()[code].c_str();
}

const char* backPicture(char backDesign)
{
    if (backDesign < '5' || backDesign > '9')
        backDesign = '5';
    // For example '7' gives FirstBackIndex + 2.
    return pictureTable()[core::FirstBackIndex + (backDesign - '5')].c_str();
}

}  // namespace gridora
