#pragma once
// The five-by-five grid and its twelve lines.
//
// Cells are numbered 1..25 row by row from the top left. Lines 1..5 are the
// rows, 6..10 the columns, 11 the diagonal from the top left to the bottom
// right and 12 the one from the top right to the bottom left; each line hands
// its five cells to the evaluator in a fixed order, and the card marks come
// back in the same order.

#include "core/rules/cards.h"

#include <array>

namespace gridora {

constexpr int CellCount = 25;
constexpr int LineCount = 12;
// What an empty cell holds instead of a card; it never matches a card.
constexpr int EmptyCard = 60;

// The cells of line 1..12 in evaluation order.
const std::array<int, 5>& lineCells(int line);

// Where a line's labels sit: its bet label d13..d24 and its number label d1..d12.
int betLabelOfLine(int line);
constexpr int numberLabelOfLine(int line) { return line; }
// The line whose number or bet label is d<label> (1..24), 0 for another number.
int lineOfLabel(int label);

constexpr int rowOfCell(int cell) { return (cell - 1) / 5 + 1; }
constexpr int columnOfCell(int cell) { return (cell - 1) % 5 + 1; }

// The cards on the table and what each cell is doing in the round.
struct Grid {
    std::array<int, CellCount> GridCards{};     // CardCode 0..52, or EmptyCard
    std::array<int, CellCount> DealtMarker{};   // 1: the cell keeps its card
    std::array<bool, CellCount> HoldMark{};     // the "*" on the cell

    Grid() { clear(); }

    int& card(int cell) { return GridCards[cell - 1]; }
    int card(int cell) const { return GridCards[cell - 1]; }
    int& marker(int cell) { return DealtMarker[cell - 1]; }
    int marker(int cell) const { return DealtMarker[cell - 1]; }
    bool& hold(int cell) { return HoldMark[cell - 1]; }
    bool hold(int cell) const { return HoldMark[cell - 1]; }
    bool isEmpty(int cell) const { return card(cell) == EmptyCard; }

    // Every cell empty, unmarked, to be dealt.
    void clear();
    // True when a cell other than `cell` holds `code`.
    bool heldElsewhere(int code, int cell) const;
    // True while some cell is still to be dealt.
    bool anyUndealt() const;
    // The hold marks become the markers: held cells keep their cards.
    void syncHoldMarks();
    // The five cards of a line as the evaluator reads them (an empty cell is
    // no card at all, so a line with a gap never makes a hand).
    std::array<core::CardValue, 5> lineValues(int line) const;
};

// Picture name of a card code in this game ("AH", "PP"); "" for anything else.
const char* pictureOfCard(int code);
// The back picture "R1".."R5" of BackDesign '5'..'9' ("R1" for anything else).
const char* backPicture(char backDesign);

}  // namespace gridora
