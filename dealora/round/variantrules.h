#pragma once
// One row per video-poker variant: everything the round does differently
// from one variant to the next. A new variant is a row here, its paytable
// and its entry in the options.

#include "core/rules/evaluator.h"
#include "core/rules/paytables.h"

#include <array>

namespace dealora {

struct VariantRules {
    core::Variant variant;
    const char* title;         // the caption over the paytable
    const char* jackPotNote;   // what opens the Jack Pot (UTF-8)
    bool jokerDeck;            // the joker is in the deck (53 cards, the joker as code 0)
    bool wildDeuces;           // the deuces are wild: scored so, and shown with their own pictures
    core::WildMode wild;       // the wild cards of the final evaluation and the luck test
    core::EvalForm finalForm;  // how the final hand is scored
    core::EvalForm luckForm;   // how the luck test sees a hand
    std::array<core::HandClass, 2> jackPotHands;   // the hands that open the Jack Pot
    bool countsHands;          // the statistics count its deals and wins
    bool tenthRow;             // the paytable has a tenth row; Red-Black plays its win from stage 9
};

// The row of `variant`; every variant has one.
const VariantRules& variantRules(core::Variant variant);
// The variants in the order of the options' list.
const std::array<VariantRules, 3>& allVariants();

}  // namespace dealora
