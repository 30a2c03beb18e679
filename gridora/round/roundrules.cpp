/*
 * Answers the round's questions of timing and settlement without touching any window: whether a
 * stage runs a paced step, whether an input may act now, which bonus meters pay after a scoring,
 * and how the final win is settled. admit turns the stage into a column index and the input into a
 * row of ten verdicts, so the gate is the header's table laid on its side. Every function reads
 * only its arguments and changes nothing.
 */
#include "roundrules.h"

#include "cues.h"

#include <initializer_list>

namespace gridora {

bool stepRunning(RoundStage stage)
{
    // The stages split into the eight paced steps, which answer true, and the nine waiting stages,
    // which answer false; the return after the switch only answers a value outside the
    // enumerators.
    switch (stage) {
    case RoundStage::Dealing:
    case RoundStage::Drawing:
    case RoundStage::Scoring:
    case RoundStage::PayingBonus:
    case RoundStage::CountingWin:
    case RoundStage::Showcase:
    case RoundStage::PlayingDoubleUp:
    case RoundStage::JokerPaying:
        return true;
    case RoundStage::Idle:
    case RoundStage::DealingByHand:
    case RoundStage::Holding:
    case RoundStage::OfferingDoubleUp:
    case RoundStage::ChoosingHand:
    case RoundStage::PickingCard:
    case RoundStage::TopPrize:
    case RoundStage::JokerShuffle:
    case RoundStage::JokerPicking:
        return false;
    }
    return false;
}

Verdict admit(RoundStage stage, Input input)
{
    constexpr Verdict A = Verdict::Act, D = Verdict::Defer, R = Verdict::Refuse;
    // One row of the table in the header: the verdicts of one input in the
    // stages in this order.
    enum Column { Resting, Hold, ByHand, Offering, Hand, Card, Top, Shuffle, JokerPick, InStep };
    // Every stage without a column of its own is a step and shares the last column, InStep; the
    // default branch sets it.
    Column column = InStep;
    switch (stage) {
    case RoundStage::Idle: column = Resting; break;
    case RoundStage::Holding: column = Hold; break;
    case RoundStage::DealingByHand: column = ByHand; break;
    case RoundStage::OfferingDoubleUp: column = Offering; break;
    case RoundStage::ChoosingHand: column = Hand; break;
    case RoundStage::PickingCard: column = Card; break;
    case RoundStage::TopPrize: column = Top; break;
    case RoundStage::JokerShuffle: column = Shuffle; break;
    case RoundStage::JokerPicking: column = JokerPick; break;
    default: column = InStep; break;
    }
    // Picks the verdict at index column from a ten-entry row, so each row must keep ten entries in
    // the Column order, or the lookup reads past its end or answers for the wrong stage. For
    // example, Holding is column 1, so Options yields R there.
    auto row = [column](std::initializer_list<Verdict> verdicts) { return *(verdicts.begin() + column); };
    switch (input) {
    //                                 idle hold  hand offer coin card top shuffle joker step
    case Input::Deck:          return row({A,    A,   R,   R,    R,   R,   R,  R,      R,    R});
    case Input::Cell:          return row({A,    A,   A,   A,    R,   R,   R,  R,      R,    R});
    case Input::Bets:          return row({A,    A,   R,   R,    R,   R,   R,  R,      R,    R});
    case Input::Credit:        return row({A,    A,   A,   A,    A,   A,   A,  A,      A,    A});
    case Input::DealChoice:    return row({A,    A,   R,   A,    A,   A,   A,  A,      A,    A});
    case Input::OrderChoice:   return row({A,    A,   A,   A,    A,   A,   A,  A,      A,    A});
    case Input::Hint:          return row({A,    A,   A,   A,    A,   A,   A,  A,      A,    A});
    case Input::ShowcaseSpot:  return row({A,    A,   R,   R,    R,   R,   R,  R,      R,    R});
    case Input::Windows:       return row({A,    A,   A,   A,    A,   A,   A,  R,      A,    R});
    case Input::Options:       return row({A,    R,   R,   R,    R,   R,   R,  R,      R,    R});
    case Input::Keys:          return row({A,    A,   A,   A,    A,   A,   A,  A,      A,    A});
    case Input::DoubleUp:      return row({R,    R,   R,   A,    R,   R,   R,  R,      R,    R});
    case Input::Take:          return row({R,    R,   R,   A,    A,   R,   A,  R,      R,    R});
    case Input::Hand:          return row({R,    R,   R,   R,    A,   R,   R,  R,      R,    R});
    case Input::CardPick:      return row({R,    R,   R,   R,    R,   A,   R,  R,      R,    R});
    case Input::JokerPick:     return row({R,    R,   R,   R,    R,   R,   R,  R,      A,    R});
    case Input::WindowButtons: return row({A,    A,   A,   A,    A,   A,   A,  A,      A,    A});
    // Exit alone defers: during a step it waits for the step to end rather than acting or being
    // refused.
    case Input::Exit:          return row({A,    A,   A,   A,    A,   A,   A,  A,      A,    D});
    }
    // Reached only by an input value outside the enumerators, which is refused.
    return R;
}

BonusesDue bonusesDue(const BonusMeters& meters, int roundPhase)
{
    // Bonuses pay only after the final scoring, phase 2; the first scoring gets both flags false.
    if (roundPhase != 2)
        return {};
    // Each flag is true when its meter stands above 100, for example at 110 after eleven scorings
    // that fed it.
    return {meters.jacksDue(), meters.fourKindDue()};
}

Settlement settleWin(int winAmount, int additionalGame)
{
    // No win: the Nocomb cue, then a 2000 ms pause before the table empties.
    if (winAmount == 0)
        return {Settlement::Outcome::NoWin, Cue::Nocomb, 2000};
    // When additionalGame is 5 the win goes straight to counting, after the Halt cue and a 1000 ms
    // pause, and no double-up is offered.
    if (additionalGame == 5)
        return {Settlement::Outcome::CountWin, Cue::Halt, 1000};
    // Any other setting offers the win to the double-up after the same cue and pause.
    return {Settlement::Outcome::OfferDoubleUp, Cue::Halt, 1000};
}

}  // namespace gridora
