/*
 * Holds one static table with a row for each of the three variants and finds a variant's row in
 * it.
 */
#include "variantrules.h"

namespace dealora {

using core::EvalForm;
using core::HandClass;
using core::Variant;
using core::WildMode;

const std::array<VariantRules, 3>& allVariants()
{
    // The table is built once, on the first call, in the order of the options' list.
    static const std::array<VariantRules, 3> rows{{
        {Variant::JokerPoker, "JOKER POKER", "5 OF A KIND \u00b7 ROYAL FLUSH", true, false, WildMode::Joker,
         EvalForm::Plain, EvalForm::Plain, {HandClass::FiveOfAKind, HandClass::RoyalFlush}, true, false},
        {Variant::JacksOrBetter, "JACK OR BETTER", "ROYAL FLUSH", false, false, WildMode::Joker,
         EvalForm::JacksOrBetterFinal, EvalForm::Plain, {HandClass::FiveOfAKind, HandClass::RoyalFlush}, false, false},
        {Variant::DeucesWild, "DEUCES WILD", "FOUR DEUCES \u00b7 ROYAL FLUSH", false, true, WildMode::Deuces,
         EvalForm::Plain, EvalForm::DeucesLuck, {HandClass::FourDeuces, HandClass::RoyalFlush}, false, true},
    }};
    return rows;
}

const VariantRules& variantRules(Variant variant)
{
    for (const VariantRules& row : allVariants())
        if (row.variant == variant)
            return row;
    // A variant with no row gets the first row, Joker Poker.
    return allVariants().front();
}

}  // namespace dealora
