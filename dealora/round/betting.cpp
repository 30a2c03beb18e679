/*
 * Pure arithmetic for the table: the bet ladder, the bonus threshold each bet uses, the slot of
 * each threshold's meter, buying credit, feeding the bonus meter and the paytable values for a
 * bet. Sums and differences go through core::addMoney and takeMoney.
 */
#include "betting.h"

#include "core/rules/money.h"

#include <algorithm>

namespace dealora {

int betStepDown(int bet)
{
    // The largest step below bet: 25 gives 20, 1 stays 1 because nothing is below it.
    int result = BetSteps.front();
    for (int step : BetSteps)
        if (step < bet)
            result = step;
    return result;
}

int betStepUp(int bet)
{
    // The first step above bet: 25 gives 30; 100 finds none and stays 100.
    for (int step : BetSteps)
        if (step > bet)
            return step;
    return BetSteps.back();
}

int thresholdAfterBetStep(int newBet, bool down, int threshold)
{
    switch (newBet) {
    // From 40 down to 30 the meter returns to 100; from 20 up to 30 it keeps its threshold.
    case 30: return down ? 100 : threshold;
    case 40: return 400;
    case 50: return 500;
    case 100: return down ? threshold : 1000;
    default: return threshold;
    }
}

int bonusSlotOf(int threshold)
{
    const auto it = std::find(BonusThresholds.begin(), BonusThresholds.end(), threshold);
    // An unknown threshold uses slot 0, the 100 meter.
    return it == BonusThresholds.end() ? 0 : static_cast<int>(it - BonusThresholds.begin());
}

std::optional<int> creditAfterPurchase(int credit)
{
    if (credit > CreditPurchaseLimit)
        return std::nullopt;
    return core::addMoney(credit, CreditPurchase);
}

BonusStep feedBonus(int meter, int bet, int threshold)
{
    BonusStep step;
    step.meter = core::addMoney(meter, bet);
    // The meter must pass the threshold: meter 95, bet 10, threshold 100 gives 105, pays 100,
    // leaves 5, raises the jackpot by 20 and sets the top prize to 400.
    if (step.meter > threshold) {
        step.paid = true;
        step.win = threshold;
        step.meter = core::takeMoney(step.meter, threshold);
        step.jackpotRaise = threshold / 5;
        step.topPrize = 4 * threshold;
    }
    return step;
}

std::array<std::optional<int>, 10> paytableValues(core::Variant variant, int bet)
{
    std::array<std::optional<int>, 10> values;
    const auto& rows = core::payRows(variant);
    for (int i = 0; i < 10; ++i) {
        // Row 10 stays empty where the variant does not write it.
        if (i == 9 && !core::row10Written(variant))
            continue;
        values[i] = bet * rows[i].multiplier;
    }
    return values;
}

}  // namespace dealora
