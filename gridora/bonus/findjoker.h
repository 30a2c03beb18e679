#pragma once
// The find-the-joker bonus, played after a round in which a line scored
// "5 of a kind": an ace and the joker run over the three middle cells of
// the grid (12, 13, 14) for seven seconds, then lie face down, and the
// player picks one. The joker is found one time in three, wherever the
// player clicks. A find pays the jackpot divided by JackpotDivisor (3, then
// 2, then 1: a third, half of the rest, the rest) and plays again; a miss,
// or the third find, ends the bonus with the jackpot raised back to its
// floor.

#include "core/rules/random.h"

namespace gridora {

constexpr int JackpotFloor = 10000;
constexpr int ShuffleTickMs = 300;
constexpr int ShuffleMs = 7000;
constexpr int ShuffleAce = 13;     // the ace of hearts, "AH"
constexpr int ShuffleJoker = 0;
constexpr int FirstJokerCell = 12;
constexpr int LastJokerCell = 14;
constexpr bool isJokerCell(int cell) { return cell >= FirstJokerCell && cell <= LastJokerCell; }

// The shuffle moves the joker one place on at every tick: phase 1 at cell
// 12, 2 at 13, 3 at 14, then 1 again. The phase carries over from bonus to
// bonus.
constexpr int nextShufflePhase(int phase) { return phase >= 3 || phase < 1 ? 1 : phase + 1; }
constexpr int jokerCellOfPhase(int phase) { return FirstJokerCell + (phase < 1 || phase > 3 ? 1 : phase) - 1; }

// One in three.
bool jokerFound(core::Random& random);

// What a miss shows after the picked cell turned up the ace: the joker in
// the middle (on the left when the middle was picked) and the ace on the
// remaining cell.
struct MissReveal {
    int jokerCell = 13;
    int aceCell = 14;
};
MissReveal missReveal(int pickedCell);

// A find pays this much of the jackpot, unit by unit.
constexpr int jokerPayment(int jackpot, int divisor) { return divisor > 0 && jackpot > 0 ? jackpot / divisor : 0; }
// Pause per unit: small payments are counted visibly, large ones at once.
constexpr int jokerPaymentPauseMs(int payment) { return payment < 800 ? 30 : 0; }
// The jackpot after a bonus ends: never below the floor.
constexpr int jackpotAfterBonus(int jackpot) { return jackpot < JackpotFloor ? JackpotFloor : jackpot; }

}  // namespace gridora
