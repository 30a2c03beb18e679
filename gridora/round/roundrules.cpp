#include "roundrules.h"

#include "cues.h"

namespace gridora {

bool stepRunning(RoundStage stage)
{
    switch (stage) {
    case RoundStage::Dealing:
    case RoundStage::Drawing:
    case RoundStage::Scoring:
    case RoundStage::PayingBonus:
    case RoundStage::CountingWin:
    case RoundStage::Showcase:
        return true;
    case RoundStage::Idle:
    case RoundStage::DealingByHand:
    case RoundStage::Holding:
    case RoundStage::OfferingDoubleUp:
        return false;
    }
    return false;
}

Verdict admit(RoundStage stage, Input input)
{
    constexpr Verdict A = Verdict::Act, D = Verdict::Defer, R = Verdict::Refuse;
    auto pick = [stage](Verdict atRest, Verdict byHand, Verdict offering, Verdict inStep) {
        switch (stage) {
        case RoundStage::Idle:
        case RoundStage::Holding:
            return atRest;
        case RoundStage::DealingByHand:
            return byHand;
        case RoundStage::OfferingDoubleUp:
            return offering;
        default:
            return inStep;
        }
    };
    switch (input) {
    //                                    at rest  by hand  offering  in a step
    case Input::Deck:          return pick(A,       R,       R,        R);
    case Input::Cell:          return pick(A,       A,       A,        R);
    case Input::Bets:          return pick(A,       R,       R,        R);
    case Input::Credit:        return pick(A,       A,       A,        A);
    case Input::DealChoice:    return pick(A,       R,       A,        A);
    case Input::OrderChoice:   return pick(A,       A,       A,        A);
    case Input::Hint:          return pick(A,       A,       A,        A);
    case Input::ShowcaseSpot:  return pick(A,       R,       R,        R);
    case Input::Windows:       return pick(A,       A,       A,        R);
    case Input::DoubleUp:      return pick(R,       R,       A,        R);
    case Input::WindowButtons: return pick(A,       A,       A,        A);
    case Input::Exit:          return pick(A,       A,       A,        D);
    }
    return R;
}

BonusesDue bonusesDue(const BonusMeters& meters, int roundPhase)
{
    if (roundPhase != 2)
        return {};
    return {meters.jacksDue(), meters.fourKindDue()};
}

Settlement settleWin(int winAmount, int additionalGame)
{
    if (winAmount == 0)
        return {Settlement::Outcome::NoWin, cue::Nocomb, 2000};
    if (additionalGame == 5)
        return {Settlement::Outcome::CountWin, cue::Halt, 1000};
    return {Settlement::Outcome::OfferDoubleUp, cue::Halt, 1000};
}

}  // namespace gridora
