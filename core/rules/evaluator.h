#pragma once
// Five-card hand evaluator for both games.
//
// The class of a hand is a HandClass (handclass.h).
//
// The outputs live in EvalState and persist between calls exactly as the
// games rely on: `Combination`, `CombinationFound` and `CardMarks` are reset
// by every call; `CombinationRank` is written only when a numbered class is
// found; `BonusPairCount` (dealora) and `JacksFlag` (gridora) are only ever
// raised here, their owners clear them.

#include "cards.h"
#include "handclass.h"

#include <array>

namespace core {

enum class WildMode {
    Joker,    // the joker (rank 15, suit 5) is wild
    Deuces    // every two is wild (rank 15, suit 5); no joker in the deck
};

// How pairs and draws are reported. The classes from three of a kind up and
// the card marks are the same in every form.
enum class EvalForm {
    Plain,               // dealora, ordinary: draws leave Nothing
    Gridora,             // draws report SuitDraw or SequenceDraw
    JacksOrBetterFinal,  // dealora Jack or Better final evaluation: a pair of
                         // jacks or better wins (CombinationFound, rank 9,
                         // JacksOrBetterWin, class Pair); a lower pair adds 1
                         // to BonusPairCount instead
    DeucesLuck           // dealora Deuces Wild luck test: pairs and a lone
                         // deuce stay Nothing (still marked and still counted)
};

struct EvalState {
    HandClass Combination = HandClass::Nothing;
    int CombinationRank = 0;
    bool CombinationFound = false;
    std::array<bool, 5> CardMarks{};
    int BonusPairCount = 0;         // dealora's high-pair counter
    bool JacksFlag = false;         // gridora's high-pair flag
    bool JacksOrBetterWin = false;  // set by JacksOrBetterFinal only; the round clears it
};

// Classify five cards (rank/suit values as read from their picture names).
// The joker (rank 15) is always wild; in WildMode::Deuces every two is wild
// too. Draws are looked for only when holdPhase is true. A high pair (the
// wild card beside a natural above ten, or a natural pair above ten, each
// pair of a deuces-wild two-pair hand counting) sets JacksFlag and adds to
// BonusPairCount, except in JacksOrBetterFinal, which pays it instead.
// A card that is not a card (rank outside 2..15 or suit outside 1..5) makes
// the hand's class Nothing, with nothing marked, found or counted.
void evaluateHand(const std::array<CardValue, 5>& cards, WildMode mode, bool holdPhase,
                  EvalForm form, EvalState& state);

}  // namespace core
