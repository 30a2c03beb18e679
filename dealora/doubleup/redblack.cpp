/*
 * Keeps Red-Black's rules as static functions: map a stage to a row place, judge a guess, turn the
 * luck into the kind of card to draw, and draw that card by trying again until one fits.
 */
#include "redblack.h"

#include <algorithm>

namespace dealora::doubleup {

// Stage 9 fills place 1 and stage 3 fills place 7; higher stages clamp to place 1 and lower ones
// to place 7.
int RedBlack::placeOf(int stage) { return std::clamp(10 - stage, 1, Places); }

bool RedBlack::wins(Colour guess, core::CardCode card)
{
    if (card == core::JokerCode)
        return true;
    return isRed(card) == (guess == Colour::Red);
}

RedBlack::Draw RedBlack::drawFor(Colour guess, Luck luck)
{
    // ForceWin draws the guessed colour, ForceLoss the other colour, and Natural leaves the draw
    // free.
    const Draw same = guess == Colour::Red ? Draw::Red : Draw::Black;
    const Draw other = guess == Colour::Red ? Draw::Black : Draw::Red;
    switch (luck) {
    case Luck::ForceWin: return same;
    case Luck::ForceLoss: return other;
    case Luck::Natural: break;
    }
    return Draw::Natural;
}

core::CardCode RedBlack::drawCard(Draw kind, bool jokerPoker, const std::vector<core::CardCode>& excluded,
                                  core::Random& random)
{
    // At most 17 cards are excluded, so every kind keeps cards to give.
    for (;;) {
        const core::CardCode c = random.next(core::CardCount);
        bool fits = false;
        switch (kind) {
        case Draw::Natural: fits = c != core::JokerCode || jokerPoker; break;
        // These ranges match isRed: codes 1..26 are red and 27..52 are black.
        case Draw::Red: fits = c >= 1 && c <= 26; break;
        case Draw::Black: fits = c >= 27 && c <= 52; break;
        }
        if (fits && std::find(excluded.begin(), excluded.end(), c) == excluded.end())
            return c;
    }
}

}  // namespace dealora::doubleup
