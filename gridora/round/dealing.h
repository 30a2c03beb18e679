#pragma once
// Dealing cards into the grid.
//
// Every card is drawn uniformly from the 53 (the joker included) under one
// rule only: no card may lie twice in the grid at the same time. The grid is
// not dealt from a shuffled deck, so a card thrown away at the draw may come
// back, into the same cell or another one. The ways of dealing differ only in
// the order of the cells and the pauses between cards; the table that shows
// the cards is behind the DealView interface, so the rules run without a
// window in tests.

#include "core/rules/random.h"
#include "grid.h"

#include <array>

namespace gridora {

// What the deals ask of the table.
class DealView {
public:
    virtual ~DealView() = default;
    virtual void showBack(int cell) = 0;
    virtual void showFace(int cell) = 0;   // the card now in the grid's cell
    virtual void clearPicture(int cell) = 0;
    virtual void hideLineMarkers() = 0;
    virtual void cardCue() = 0;
    // A pause that keeps the window live (events are handled meanwhile).
    virtual void pause(int ms) = 0;
};

class Dealer {
public:
    Dealer(Grid& grid, core::Random& random, DealView& view) : grid_(grid), random_(random), view_(view) {}

    // A card for `cell` that no other cell holds (its own old card may come back).
    int drawCard(int cell);
    // A cell 1..25, each equally likely.
    int drawCell();

    // Empties the cells that do not keep their card; before a draw the line
    // markers go too, so the final scoring shows only its own lines.
    void ClearUnkeptCells(int roundPhase);
    // Automatic deals into every cell that is to be dealt: in order 1..25,
    // or in random order. Each card: back, pause, face with the "card" cue,
    // pause.
    void DealInOrder(int roundPhase, int dealDelay);
    void DealRandomOrder(int roundPhase, int dealDelay);
    // One card dealt by the player's hand: drawn, shown at once, kept.
    void dealByHand(int cell);
    // The fixed showcase grid, shown cell by cell in random order, silently.
    void DealShowcase(int dealDelay);

private:
    void dealCell(int cell, int dealDelay);
    // Presents the cells `waiting` names, each once, in a random order.
    template <class Present>
    void inRandomOrder(std::array<bool, CellCount> waiting, Present present);

    Grid& grid_;
    core::Random& random_;
    DealView& view_;
};

// The showcase grid: rows 1..4 royal flushes, row 5 a straight flush with
// the joker, columns 1..4 fours of a kind, column 5 four aces and the joker.
const std::array<int, CellCount>& showcaseCards();

// The pause around each automatically dealt card at deal speed 1..10:
// 500 - 50 x speed, and 30 when that comes to nothing. A speed outside
// 1..10 (a damaged setting) counts as the nearest one inside.
int dealDelayOfSpeed(int speed);
constexpr int StartDealSpeed = 6;

}  // namespace gridora
