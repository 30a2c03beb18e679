#include "holdanalyzer.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace dealora {

namespace {

// -1, 0 or 1 as a is worth less than, as much as or more than b. Draws
// compare exactly as fractions (payout - charge x draws) / draws.
int compareValue(const HoldOutcome& a, const HoldOutcome& b)
{
    if (a.newDeal || b.newDeal)
        return (a.value() > b.value()) - (a.value() < b.value());
    const __int128 left = static_cast<__int128>(a.payout - a.charge * a.draws) * b.draws;
    const __int128 right = static_cast<__int128>(b.payout - b.charge * b.draws) * a.draws;
    return (left > right) - (left < right);
}

}  // namespace

bool sameValue(const HoldOutcome& a, const HoldOutcome& b) { return compareValue(a, b) == 0; }

bool ranksBefore(const HoldOutcome& a, const HoldOutcome& b)
{
    if (const int order = compareValue(a, b); order != 0)
        return order > 0;
    if (a.heldCount != b.heldCount)
        return a.heldCount > b.heldCount;
    const unsigned differ = a.held ^ b.held;
    return differ != 0 && (a.held & (differ & (~differ + 1u))) != 0;
}

HandAnalysis::HandAnalysis(const std::array<HoldOutcome, 32>& byHeld) : ranked_(byHeld)
{
    std::sort(ranked_.begin(), ranked_.end(), ranksBefore);
    for (int i = 0; i < 32; ++i)
        placeOf_[ranked_[i].held] = static_cast<std::uint8_t>(i);
}

HoldAnalyzer::HoldAnalyzer(const DrawCounts& tables, const Pays& pays, Charging charging, double newHandValue)
    : tables_(tables), pays_(pays), charging_(charging), newHandValue_(newHandValue)
{
}

std::array<HoldOutcome, 32> HoldAnalyzer::outcomes(const std::array<int, 5>& cards) const
{
    // Positions in ascending card order, so that every held subset reads as
    // an ascending list.
    std::array<int, 5> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return cards[a] < cards[b]; });

    std::array<ClassCounts, 32> counts{};
    for (unsigned held = 0; held < 31; ++held) {
        int subset[5];
        int k = 0;
        for (int position : order)
            if (held & (1u << position))
                subset[k++] = cards[position];
        const auto& containing = tables_.containing(subset, k);
        std::copy(containing.begin(), containing.end(), counts[held].begin());
    }
    std::array<int, 5> sorted;
    for (int i = 0; i < 5; ++i)
        sorted[i] = cards[order[i]];
    counts[31][tables_.finalClass(sorted.data())] = 1;

    // From "hands containing T" to "hands containing S and no other dealt
    // card": subtract, one dealt card at a time, the hands that keep it too.
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned held = 0; held < 32; ++held)
            if (!(held & bit))
                for (int c = 0; c < FinalClasses; ++c)
                    counts[held][c] -= counts[held | bit][c];

    std::array<HoldOutcome, 32> result;
    const int rest = tables_.deckSize() - 5;
    for (unsigned held = 0; held < 32; ++held) {
        HoldOutcome& out = result[held];
        out.held = held;
        out.heldCount = std::popcount(held);
        out.finals = counts[held];
        out.draws = choose(rest, 5 - out.heldCount);
        for (int c = 0; c < FinalClasses; ++c)
            out.payout += out.finals[c] * pays_.perClass[c];
        if (charging_ == Charging::AsDealora) {
            out.charge = held == 31 ? 0 : 1;
            out.newDeal = held == 0;
            out.newDealValue = newHandValue_ - 1.0;
            if (out.newDeal) {   // the table never deals these draws
                out.finals = {};
                out.draws = out.payout = 0;
            }
        }
    }
    return result;
}

std::optional<HandAnalysis> HoldAnalyzer::analyze(const DealtHand& hand) const
{
    std::array<int, 5> cards;
    for (int i = 0; i < 5; ++i) {
        const auto index = deckIndexOfCode(hand[i]);
        if (!index || *index >= tables_.deckSize())
            return std::nullopt;
        cards[i] = *index;
        for (int j = 0; j < i; ++j)
            if (cards[j] == cards[i])
                return std::nullopt;
    }
    return HandAnalysis(outcomes(cards));
}

}  // namespace dealora
