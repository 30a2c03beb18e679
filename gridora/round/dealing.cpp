#include "dealing.h"

#include <algorithm>
#include <vector>

namespace gridora {

int Dealer::drawCard(int cell)
{
    // At most 24 of the 53 cards are elsewhere, so this ends after a few tries.
    int code;
    do {
        code = random_.next(53);
    } while (grid_.heldElsewhere(code, cell));
    return code;
}

int Dealer::drawCell()
{
    int n;
    do {
        n = random_.next(26);
    } while (n == 0);
    return n;
}

void Dealer::ClearUnkeptCells(int roundPhase)
{
    if (roundPhase == 2)
        view_.hideLineMarkers();
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (grid_.marker(cell) == 0) {
            grid_.card(cell) = EmptyCard;
            view_.clearPicture(cell);
        }
    }
}

void Dealer::dealCell(int cell, int dealDelay)
{
    grid_.card(cell) = drawCard(cell);
    view_.showBack(cell);
    view_.pause(dealDelay);
    view_.showFace(cell);
    view_.cardCue();
    view_.pause(dealDelay);
}

void Dealer::DealInOrder(int roundPhase, int dealDelay)
{
    random_.reseed();
    ClearUnkeptCells(roundPhase);
    view_.pause(500);
    for (int cell = 1; cell <= CellCount; ++cell)
        if (grid_.marker(cell) == 0)
            dealCell(cell, dealDelay);
}

// Draws cells at random until every waiting cell has been presented. (The
// cells are tracked here, never read back from the table, so a picture that
// fails to show cannot keep the loop going for ever.)
template <class Present>
void Dealer::inRandomOrder(std::array<bool, CellCount> waiting, Present present)
{
    int left = 0;
    for (bool w : waiting)
        left += w;
    while (left > 0) {
        const int cell = drawCell();
        if (!waiting[cell - 1])
            continue;
        waiting[cell - 1] = false;
        --left;
        present(cell);
    }
}

void Dealer::DealRandomOrder(int roundPhase, int dealDelay)
{
    random_.reseed();
    ClearUnkeptCells(roundPhase);
    view_.pause(500);
    // The free cells: no card kept in them.
    std::array<bool, CellCount> free{};
    for (int cell = 1; cell <= CellCount; ++cell)
        free[cell - 1] = grid_.marker(cell) == 0;
    inRandomOrder(free, [&](int cell) { dealCell(cell, dealDelay); });
}

void Dealer::dealByHand(int cell)
{
    grid_.card(cell) = drawCard(cell);
    view_.showFace(cell);
    grid_.marker(cell) = 1;
}

void Dealer::DealShowcase(int dealDelay)
{
    grid_.GridCards = showcaseCards();
    random_.reseed();
    for (int cell = 1; cell <= CellCount; ++cell)
        view_.clearPicture(cell);
    std::array<bool, CellCount> every{};
    every.fill(true);
    inRandomOrder(every, [&](int cell) {
        view_.showBack(cell);
        view_.pause(dealDelay);
        view_.showFace(cell);
        view_.pause(dealDelay);
    });
}

const std::array<int, CellCount>& showcaseCards()
{
    static constexpr std::array<int, CellCount> cards{
        9,  10, 11, 12, 13,   // ten to ace of hearts
        22, 23, 24, 25, 26,   // diamonds
        35, 36, 37, 38, 39,   // spades
        48, 49, 50, 51, 52,   // clubs
        44, 43, 42, 41, 0,    // six, five, four, three of clubs and the joker
    };
    return cards;
}

int dealDelayOfSpeed(int speed)
{
    const int delay = 500 - 50 * std::clamp(speed, 1, 10);
    return delay == 0 ? 30 : delay;
}

}  // namespace gridora
