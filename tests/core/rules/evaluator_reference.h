#pragma once
// A slow, plain second opinion on five-card hands for the evaluator tests.
//
// It decides the class differently from the game's evaluator: every wild card
// is tried as every rank (all wild cards taking the naturals' suit, which can
// only help), each resulting concrete hand is graded like an ordinary poker
// hand, and the best grade in the variant's order wins. The ace counts low in
// a straight only with at most one wild card. Marks, draws and pairs are then
// worked out rule by rule on sorted card lists.

#include "core/rules/cards.h"
#include "core/rules/evaluator.h"

#include <array>

namespace evaltest {

struct Reference {
    char letter = 'x';        // class from three of a kind (two pairs) up, or 'x'
    int rank = 0;             // its CombinationRank when letter != 'x'
    unsigned marks = 0;       // bit i = position i
    char draw = 0;            // 'm' suit draw, 'l' sequence draw, 0 none
    unsigned drawMarks = 0;
    bool pair = false;        // the pair step would report a pair
    unsigned pairMarks = 0;
    int highPairs = 0;        // how many high pairs the pair step reports
};

Reference referenceEvaluate(const std::array<core::CardValue, 5>& cards, core::WildMode mode);

}  // namespace evaltest
