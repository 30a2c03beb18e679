#pragma once
// Five-card hand evaluator for both games.
//
// Classes are single letters:
//   'p' five of a kind   'r' royal flush (deuces wild: natural)   'u' four deuces
//   'y' royal flush with deuces   'q' straight flush   'k' four of a kind
//   'h' full house   'f' flush   's' straight   't' three of a kind
//   'd' two pairs   'w' a pair or a lone wild card   'm'/'l' gridora's
//   four-card suit / sequence draws   'x' nothing.
//
// The outputs live in EvalState and persist between calls exactly as the
// games rely on: `Combination`, `CombinationFound` and `CardMarks` are reset
// by every call; `CombinationRank` is written only when a numbered class is
// found; `BonusPairCount` (dealora) and `JacksFlag` (gridora) are only ever
// raised here, their owners clear them.

#include "cards.h"

#include <array>

namespace core {

enum class WildMode {
    Joker,    // the joker (rank 15, suit 5) is wild
    Deuces    // every two is wild (rank 15, suit 5); no joker in the deck
};

// How pairs and draws are reported.
enum class EvalForm {
    Plain,               // dealora, ordinary: draws leave 'x'
    Gridora,             // draws report 'm' (suit) or 'l' (sequence)
    JacksOrBetterFinal,  // dealora Jack or Better final evaluation
    DeucesLuck           // dealora Deuces Wild luck test: pairs stay 'x'
};

struct EvalState {
    char Combination = 'x';
    int CombinationRank = 0;
    bool CombinationFound = false;
    std::array<bool, 5> CardMarks{};
    int BonusPairCount = 0;         // dealora's high-pair counter
    bool JacksFlag = false;         // gridora's high-pair flag
    bool JacksOrBetterWin = false;  // set by JacksOrBetterFinal only; the round clears it
};

// Classify five cards (rank/suit values as read from their picture names).
// In WildMode::Deuces every rank-2 card is treated as wild.
void evaluateHand(const std::array<CardValue, 5>& cards, WildMode mode, bool holdPhase,
                  EvalForm form, EvalState& state);

}  // namespace core
