#include "scoring.h"

#include "core/rules/money.h"

#include "core/rules/paytables.h"

#include <algorithm>

namespace gridora {

void BonusMeters::AddToBonus(Kind kind, int bet, core::EvalState& eval)
{
    if (kind == Kind::Jacks) {
        eval.JacksFlag = false;
        JacksPending = true;
        core::addMoneyTo(JacksBonus, bet);
    } else {
        FourKindPending = true;
        // The four-of-a-kind bonus grows by 40 times the bet, computed as long long: a bet of 5
        // adds 200.
        core::addMoneyTo(FourKindBonus, 40LL * bet);
    }
}

void BonusMeters::moveMeters()
{
    if (JacksPending) {
        // The cast keeps eight bits, so a meter of 250 becomes 4, not 260.
        JacksMeter = static_cast<std::uint8_t>(JacksMeter + 10);
        JacksPending = false;
    }
    if (FourKindPending) {
        FourKindMeter = static_cast<std::uint8_t>(FourKindMeter + 10);
        FourKindPending = false;
    }
}

namespace {

bool pays(core::HandClass combination) { return core::lineMultiplier(combination) > 0; }

LineScore ScoreLine(int line, Grid& grid, const LineBets& bets, int roundPhase, core::EvalState& eval,
                    BonusMeters& meters, bool& fiveKind)
{
    const int bet = bets.bet(line);
    LineScore score;
    // The third argument tells the evaluator whether this is the first scoring.
    core::evaluateHand(grid.lineValues(line), core::WildMode::Joker, roundPhase == 1, core::EvalForm::Gridora,
                       eval);
    score.Combination = eval.Combination;
    const core::HandClass c = eval.Combination;
    if (pays(c)) {
        score.caption = core::lineCaption(c);
        score.win = bet * core::lineMultiplier(c);
        score.marker = MarkerLook::Red;
        if (c == core::HandClass::FiveOfAKind)
            fiveKind = true;   // in the preview as well: breaking the hand later does not undo it
        if (c == core::HandClass::FourOfAKind && roundPhase == 2)
            meters.AddToBonus(BonusMeters::Kind::FourKind, bet, eval);
    } else if (c == core::HandClass::Pair) {
        // A pair shows grey only in the preview; in the final scoring it shows no marker and feeds
        // the jacks bonus only while the evaluator's JacksFlag is up.
        if (roundPhase == 1)
            score.marker = MarkerLook::Grey;
        else if (roundPhase == 2 && eval.JacksFlag)
            meters.AddToBonus(BonusMeters::Kind::Jacks, bet, eval);
    } else if (c == core::HandClass::SuitDraw || c == core::HandClass::SequenceDraw) {
        score.marker = MarkerLook::Grey;
    }
    // Only the preview sets hold marks; lines share cells, so a cell marked by any line stays
    // held.
    if (roundPhase == 1) {
        const auto& cells = lineCells(line);
        for (int i = 0; i < 5; ++i)
            if (eval.CardMarks[i])
                grid.hold(cells[i]) = true;
    }
    return score;
}

}  // namespace

ScoringResult scoreAllLines(Grid& grid, const LineBets& bets, int roundPhase, core::EvalState& eval,
                            BonusMeters& meters)
{
    ScoringResult result;
    // The marks are cleared first, so the preview starts fresh and the final scoring leaves none.
    grid.HoldMark.fill(false);
    for (int line = 1; line <= LineCount; ++line) {
        result.lines[line - 1] = ScoreLine(line, grid, bets, roundPhase, eval, meters, result.fiveKind);
        result.total += result.lines[line - 1].win;
    }
    // Called once after all twelve lines, so a meter moves by 10 however many lines fed it.
    meters.moveMeters();
    return result;
}

BonusPayout bonusPayout(int amount, BonusMeters::Kind kind)
{
    BonusPayout p;
    p.winUnits = std::max(0, amount);
    // The win count pauses 30 ms per unit only for a jacks bonus up to 800; every other bonus
    // counts without a pause.
    if (kind == BonusMeters::Kind::Jacks && amount <= 800)
        p.winPauseMs = 30;
    // Examples: an amount of 7 gives n 3 and 4 jackpot units; 1600 gives n 799 and still pauses;
    // 1601 gives n 800 and no pause; -5 gives n -3 and no units.
    const int n = (amount - 1) / 2;   // truncated toward zero: an amount of 0 raises the jackpot by 1
    p.jackpotUnits = std::max(0, n + 1);
    p.jackpotPauseMs = n < 800 ? 30 : 0;
    return p;
}

}  // namespace gridora
