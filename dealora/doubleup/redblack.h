#pragma once
// Red-Black: guess the colour of the next card. The cards turned lie in a
// row of seven places, one per step; the joker wins for every guess.

#include "series.h"

#include "core/rules/cards.h"
#include "core/rules/random.h"

#include <vector>

namespace dealora::doubleup {

enum class Colour { Red, Black };

class RedBlack {
public:
    static constexpr int Places = 7;

    // The place (1..7) that the guess at this stage fills.
    static int placeOf(int stage);
    static bool isRed(core::CardCode card) { return card >= 1 && card <= 26; }
    // A right guess: the card has the colour, or is the joker.
    static bool wins(Colour guess, core::CardCode card);

    // What the luck makes of the next card.
    enum class Draw { Natural, Red, Black };
    static Draw drawFor(Colour guess, Luck luck);

    // A card of the kind asked for, none of the excluded ones; the joker
    // only in a natural draw of Joker Poker.
    static core::CardCode drawCard(Draw kind, bool jokerPoker, const std::vector<core::CardCode>& excluded,
                                   core::Random& random);

    // The BtnNo guess from a number 0..99.
    static Colour randomGuess(int roll) { return roll < 50 ? Colour::Black : Colour::Red; }
};

}  // namespace dealora::doubleup
