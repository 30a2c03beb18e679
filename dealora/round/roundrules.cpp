/*
 * Each function here answers one question of the round from the held cards, the evaluator's state,
 * the options or the variant's row in variantRules. None of them keeps state, so the controller
 * may ask them in any order. The paytable and the Jack Pot answers depend on the variant as well
 * as on the hand.
 */
#include "roundrules.h"

#include "betting.h"
#include "variantrules.h"

#include <algorithm>

namespace dealora {

// Any single held card makes a draw; five unheld cards deal a fresh hand.
bool dealDraws(const HeldCards& held) { return std::any_of(held.begin(), held.end(), [](bool h) { return h; }); }

// Only a press with all five held is free; nothing held or some held both cost the bet.
bool dealIsCharged(const HeldCards& held) { return !std::all_of(held.begin(), held.end(), [](bool h) { return h; }); }

// With credit 3 and bet 5, a charged press is refused, but a draw with all five held still goes
// ahead.
bool dealAffordable(const HeldCards& held, int credit, int bet) { return !dealIsCharged(held) || credit >= bet; }

ResultPlan resultPlan(HandStage hand, const core::EvalState& eval)
{
    ResultPlan plan;
    // During the hold phase the only step is the proposed hold; the other three flags stay false.
    if (hand == HandStage::Holding) {
        plan.proposeHold = true;
        return plan;
    }
    // A win clears the high-pair counter, so the meter is fed only by a hand
    // that is not announced.
    plan.markWinners = plan.announce = eval.CombinationFound && eval.Combination != core::HandClass::SuitDraw;
    // It feeds only when the hand is an unannounced Pair and the high-pair counter stands at
    // exactly 1.
    plan.feedBonus = !plan.announce && eval.Combination == core::HandClass::Pair && eval.BonusPairCount == 1;
    return plan;
}

int winRow(core::Variant variant, const core::EvalState& eval)
{
    return core::rowOfCombination(variant, eval.Combination, eval.JacksOrBetterWin);
}

std::optional<int> winAmount(core::Variant variant, int bet, const core::EvalState& eval)
{
    const int row = winRow(variant, eval);
    // Paytable rows count from 1, so row 1 reads index 0; row 0 (no paying hand) gives no value.
    if (row <= 0)
        return std::nullopt;
    return paytableValues(variant, bet)[row - 1];
}

// A top row with no value at this bet reports 0.
int topPrize(core::Variant variant, int bet) { return paytableValues(variant, bet)[0].value_or(0); }

DoubleUpGame chooseDoubleUpGame(DoubleUpChoice choice, core::Random& random)
{
    switch (choice) {
    case DoubleUpChoice::RedBlack: return DoubleUpGame::RedBlack;
    case DoubleUpChoice::BigSmall: return DoubleUpGame::BigSmall;
    case DoubleUpChoice::RussianRoulette: return DoubleUpGame::Roulette;
    case DoubleUpChoice::Random: {
        static constexpr DoubleUpGame three[] = {DoubleUpGame::RedBlack, DoubleUpGame::BigSmall, DoubleUpGame::Roulette};
        // The clamp keeps the index within the three games even if next returns a value outside
        // 0..2.
        return three[std::clamp(random.next(3), 0, 2)];
    }
    case DoubleUpChoice::None: return DoubleUpGame::None;
    }
    return DoubleUpGame::None;
}

// Only Red-Black waits 1000 ms; Big-Small, Roulette and None wait 2000 ms.
int announcementPauseMs(DoubleUpGame game) { return game == DoubleUpGame::RedBlack ? 1000 : 2000; }

bool opensJackPot(core::Variant variant, core::HandClass combination)
{
    const auto& hands = variantRules(variant).jackPotHands;
    return combination == hands[0] || combination == hands[1];
}

EvalMode finalEvalMode(core::Variant variant)
{
    const VariantRules& rules = variantRules(variant);
    return {rules.wild, rules.finalForm};
}

// The luck test's view of a hand: pairs in Deuces Wild do not count.
EvalMode luckEvalMode(core::Variant variant)
{
    const VariantRules& rules = variantRules(variant);
    return {rules.wild, rules.luckForm};
}

DealRules dealRules(const Options& options)
{
    // The option is clamped before the cast, so 5 reads as variant 2 and -1 as variant 0.
    const VariantRules& variant = variantRules(static_cast<core::Variant>(std::clamp(options.GameVariant, 0, 2)));
    DealRules rules;
    rules.jokerDeck = variant.jokerDeck;
    rules.deucesWild = variant.wildDeuces;
    rules.luckDeal = options.LuckDeal;
    return rules;
}

}  // namespace dealora
