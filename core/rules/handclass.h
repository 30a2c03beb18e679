#pragma once
// The classes of a five-card hand, as the evaluator reports them.
//
// Each class has a letter of its own; the letters are what the stored
// statistics keys are made of ("stp" counts five of a kind), so they never
// change. Everything else speaks of the classes by name.

#include <optional>

namespace core {

enum class HandClass {
    FiveOfAKind,      // 'p'
    RoyalFlush,       // 'r' (deuces wild: a natural one)
    FourDeuces,       // 'u'
    WildRoyalFlush,   // 'y' a royal flush with deuces
    StraightFlush,    // 'q'
    FourOfAKind,      // 'k'
    FullHouse,        // 'h'
    Flush,            // 'f'
    Straight,         // 's'
    ThreeOfAKind,     // 't'
    TwoPairs,         // 'd'
    Pair,             // 'w' a pair or a lone wild card
    SuitDraw,         // 'm' gridora: four cards of a suit
    SequenceDraw,     // 'l' gridora: four cards in sequence
    Nothing           // 'x'
};

char handLetter(HandClass handClass);
// The class of a letter; none for a letter that names no class.
std::optional<HandClass> handClassOfLetter(char letter);

}  // namespace core
