#pragma once
// Bets, credit and the bonus meter: the arithmetic of the table, free of
// any window.

#include "core/rules/paytables.h"

#include <array>
#include <optional>

namespace dealora {

// The bets the two bet buttons step through.
constexpr std::array<int, 11> BetSteps{1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100};

// One step down (1 stays) or up (100 stays).
int betStepDown(int bet);
int betStepUp(int bet);

// The bonus meter in use after a bet step: 40 plays for 400, 50 for 500 and
// 100 for 1000; stepping down to 30 returns to 100. Every other step keeps
// the threshold it had.
int thresholdAfterBetStep(int newBet, bool down, int threshold);

// The four meters are kept per threshold: 100, 400, 500, 1000 in this order.
constexpr std::array<int, 4> BonusThresholds{100, 400, 500, 1000};
int bonusSlotOf(int threshold);   // 0..3 (100 for anything unknown)

// Buying credit: 100 at a time while the credit is at most 999900.
constexpr int CreditPurchase = 100;
constexpr int CreditPurchaseLimit = 999900;
std::optional<int> creditAfterPurchase(int credit);

// What one unpaid high pair does to the meter.
struct BonusStep {
    int meter = 0;          // the meter after the step
    bool paid = false;      // the meter went past the threshold
    int win = 0;            // paid: the threshold itself
    int jackpotRaise = 0;   // paid: a fifth of the threshold
    int topPrize = 0;       // paid: four times the threshold
};
BonusStep feedBonus(int meter, int bet, int threshold);

// The value shown in each paytable row for this bet (row 1 first); an empty
// row is one the variant leaves as it was.
std::array<std::optional<int>, 10> paytableValues(core::Variant variant, int bet);

}  // namespace dealora
