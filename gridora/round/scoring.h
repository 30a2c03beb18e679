#pragma once
// Scoring the twelve lines, and the two bonus meters.
//
// The first scoring (RoundPhase 1) is a preview: it names every line's hand,
// shows what it would pay and puts the hold mark on every card that takes part
// in a hand, a pair or a four-card draw. The final scoring (RoundPhase 2)
// pays every line its own bet times the multiplier and feeds the meters:
// lines ending in a pair of jacks or better feed the jacks bonus with their
// bet, lines ending in four of a kind the four-of-a-kind bonus with 40 times
// their bet. A meter moves by 10 once per final scoring that fed it, however
// many lines did, and pays its bonus when it stands above 100.

#include "bets.h"
#include "core/rules/evaluator.h"
#include "grid.h"

#include <array>
#include <cstdint>

namespace gridora {

enum class MarkerLook { Hidden, Red, Grey };

struct LineScore {
    core::HandClass Combination = core::HandClass::Nothing;
    const char* caption = "-";   // what the line's "han" label shows
    int win = 0;                 // what its "odd" label shows
    MarkerLook marker = MarkerLook::Hidden;
};

struct BonusMeters {
    enum class Kind { Jacks, FourKind };

    int JacksBonus = 0;
    std::uint8_t JacksMeter = 0;      // eight bits: wraps above 255
    int FourKindBonus = 0;
    std::uint8_t FourKindMeter = 0;
    bool JacksPending = false;
    bool FourKindPending = false;

    // A line of bet `bet` ended in a jacks-or-better pair or in four of a
    // kind. The jacks kind also lowers the evaluator's JacksFlag.
    void AddToBonus(Kind kind, int bet, core::EvalState& eval);
    // The end of a scoring: every meter that was fed moves by 10, once.
    void moveMeters();

    static constexpr int PayAbove = 100;
    bool jacksDue() const { return JacksMeter > PayAbove; }
    bool fourKindDue() const { return FourKindMeter > PayAbove; }
};

struct ScoringResult {
    std::array<LineScore, LineCount> lines{};
    int total = 0;           // the sum of the twelve wins ("resul")
    bool fiveKind = false;   // some line shows "5 of a kind"
};

// Scores the twelve lines in order 1..12 with the bets of `bets`. Clears the
// hold marks of the grid and, in the first scoring, sets them again from the
// evaluator's card marks. The evaluator state carries JacksFlag from call to
// call, as the game relies on: a pair of tens can still feed the jacks bonus
// when an earlier line left the flag raised.
ScoringResult scoreAllLines(Grid& grid, const LineBets& bets, int roundPhase, core::EvalState& eval,
                            BonusMeters& meters);

// How a bonus of `amount` is paid: counted into the win unit by unit, then
// the jackpot grows by half of it rounded up ((amount - 1) / 2 + 1 steps,
// truncated toward zero, so a bonus of 0 still adds 1). Counts with pauses
// stay short: the win count drops its pauses above 800 units (the
// four-of-a-kind bonus never pauses), the jackpot count from 800 steps on.
struct BonusPayout {
    int winUnits = 0;
    int winPauseMs = 0;
    int jackpotUnits = 0;
    int jackpotPauseMs = 0;
};
BonusPayout bonusPayout(int amount, BonusMeters::Kind kind);

// The pause per unit when a win is counted into the credit.
constexpr int collectPauseMs(int winAmount) { return winAmount < 1000 ? 30 : 0; }

}  // namespace gridora
