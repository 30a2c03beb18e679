#pragma once
// The decisions of one round of video poker, free of any window: what a
// press of Deal costs and does, what the final hand is worth, what follows
// the evaluation, which additional game a win enters and when the Jack Pot
// opens. The round controller asks these and plays the answers out.

#include "dealing.h"
#include "roundstate.h"

#include "dealora/options/options.h"

#include "core/rules/evaluator.h"
#include "core/rules/paytables.h"
#include "core/rules/random.h"

#include <optional>

namespace dealora {

// Deal draws when at least one card is held, and deals anew otherwise.
bool dealDraws(const HeldCards& held);
// Every press of Deal costs the bet, except a draw with all five held.
bool dealIsCharged(const HeldCards& held);
// Deal may go ahead: a free draw always, a charged press while the credit
// pays the bet.
bool dealAffordable(const HeldCards& held, int credit, int bet);

// What follows a final evaluation, in this order.
struct ResultPlan {
    bool proposeHold = false;   // after a first deal: HOLD over the marked cards, one by one
    bool markWinners = false;   // after a draw with a win: HOLD over the winning cards
    bool announce = false;      // the win announcement
    bool feedBonus = false;     // one unpaid high pair feeds the bonus meter
};
ResultPlan resultPlan(HandStage hand, const core::EvalState& eval);

// The paytable row of the final hand (0: none) and what it pays at this bet;
// no value for a hand without a row of its own (a bonus keeps its amount).
int winRow(core::Variant variant, const core::EvalState& eval);
std::optional<int> winAmount(core::Variant variant, int bet, const core::EvalState& eval);
// The most a series can reach: paytable row 1 at this bet.
int topPrize(core::Variant variant, int bet);

// The additional game a win enters; Random picks one of the three.
DoubleUpGame chooseDoubleUpGame(DoubleUpChoice choice, core::Random& random);
// The pause of the announcement before "Double Up?" shows.
int announcementPauseMs(DoubleUpGame game);

// Five of a kind or a royal flush open the Jack Pot; Deuces Wild opens it
// for four deuces or a natural royal flush.
bool opensJackPot(core::Variant variant, core::HandClass combination);

// The evaluator's settings for the final hand of each variant.
struct EvalMode {
    core::WildMode wild = core::WildMode::Joker;
    core::EvalForm form = core::EvalForm::Plain;
};
EvalMode finalEvalMode(core::Variant variant);
EvalMode luckEvalMode(core::Variant variant);
DealRules dealRules(const Options& options);

}  // namespace dealora
