#include "optimalreturn.h"

#include "holdanalyzer.h"
#include "spread.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace dealora {

namespace {

constexpr std::uint64_t SuitBits = 0x1FFF;   // the 13 cards of one suit

// The 24 orders of the four suits.
constexpr auto SuitPermutations = [] {
    std::array<std::array<int, 4>, 24> all{};
    int n = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c)
                for (int d = 0; d < 4; ++d)
                    if (a != b && a != c && a != d && b != c && b != d && c != d)
                        all[n++] = {a, b, c, d};
    return all;
}();

// How many hands share this hand's suit family, when the hand is the one
// that stands for the family (the smallest card set among its renamings);
// 0 when another hand stands for it.
int familySize(std::uint64_t cards)
{
    const std::uint64_t suits[4] = {cards & SuitBits, (cards >> 13) & SuitBits, (cards >> 26) & SuitBits,
                                    (cards >> 39) & SuitBits};
    const std::uint64_t joker = cards & (std::uint64_t{1} << JokerIndex);
    int same = 0;
    for (const auto& to : SuitPermutations) {
        const std::uint64_t renamed = joker | suits[0] << (13 * to[0]) | suits[1] << (13 * to[1]) |
                                      suits[2] << (13 * to[2]) | suits[3] << (13 * to[3]);
        if (renamed < cards)
            return 0;
        same += renamed == cards;
    }
    return 24 / same;
}

struct Sums {
    // By number of held cards (which fixes the number of draws).
    std::array<__int128, 6> payout{};
    std::array<ClassCounts, 6> finals{};
    std::int64_t drawCharges = 0;
    std::int64_t newDeals = 0;
    std::int64_t hands = 0;
    std::int64_t distinct = 0;

    void add(const Sums& other)
    {
        for (int k = 0; k < 6; ++k) {
            payout[k] += other.payout[k];
            for (int c = 0; c < FinalClasses; ++c)
                finals[k][c] += other.finals[k][c];
        }
        drawCharges += other.drawCharges;
        newDeals += other.newDeals;
        hands += other.hands;
        distinct += other.distinct;
    }
};

// One pass over every suit family, playing each hand's best hold.
Sums playEveryHand(const DrawCounts& tables, const HoldAnalyzer& analyzer, int threads)
{
    const int n = tables.deckSize();
    Sums total;
    std::mutex merge;
    spread(4, n, threads, [&](int e) {
        Sums sums;
        std::array<int, 5> hand{0, 0, 0, 0, e};
        for (hand[3] = 3; hand[3] < e; ++hand[3])
            for (hand[2] = 2; hand[2] < hand[3]; ++hand[2])
                for (hand[1] = 1; hand[1] < hand[2]; ++hand[1])
                    for (hand[0] = 0; hand[0] < hand[1]; ++hand[0]) {
                        std::uint64_t cards = 0;
                        for (int card : hand)
                            cards |= std::uint64_t{1} << card;
                        const int weight = familySize(cards);
                        if (weight == 0)
                            continue;
                        const auto outcomes = analyzer.outcomes(hand);
                        const HoldOutcome* best = &outcomes[0];
                        for (const auto& outcome : outcomes)
                            if (ranksBefore(outcome, *best))
                                best = &outcome;
                        sums.payout[best->heldCount] += static_cast<__int128>(weight) * best->payout;
                        for (int c = 0; c < FinalClasses; ++c)
                            sums.finals[best->heldCount][c] += weight * best->finals[c];
                        // A new deal ends the round: its bet is the next round's.
                        sums.drawCharges += best->newDeal ? 0 : weight * best->charge;
                        sums.newDeals += best->newDeal ? weight : 0;
                        sums.hands += weight;
                        ++sums.distinct;
                    }
        const std::lock_guard lock(merge);
        total.add(sums);
    });
    return total;
}

}  // namespace

HoldAnalyzer tableAnalyzer(const DrawCounts& tables, const Pays& pays, const OptimalReturn& charged)
{
    return HoldAnalyzer(tables, pays, Charging::AsDealora, charged.newHandValue);
}

OptimalReturn optimalReturn(const DrawCounts& tables, const Pays& pays, int threads, Charging charging)
{
    const int n = tables.deckSize();
    Sums total;
    long double payout = 0;   // per dealt hand
    double newHand = 0.0;
    for (int pass = 0; pass < 100; ++pass) {
        total = playEveryHand(tables, HoldAnalyzer(tables, pays, charging, newHand), threads);
        payout = 0;
        for (int k = 0; k <= 5; ++k)
            payout += static_cast<long double>(total.payout[k]) / static_cast<long double>(choose(n - 5, 5 - k));
        payout /= static_cast<long double>(total.hands);
        const long double charges = static_cast<long double>(total.drawCharges) / total.hands;
        const long double newDeals = static_cast<long double>(total.newDeals) / total.hands;
        // With these choices a new hand is worth V = A + s (V - 1) (A the
        // payout less the draws' bets, s the share thrown back): solve for V,
        // then choose again with it until the choices stand.
        if (newDeals >= 1.0L)
            break;   // nothing is ever played out: no value to find
        const double next = static_cast<double>((payout - charges - newDeals) / (1.0L - newDeals));
        const bool settled = total.newDeals == 0 ? next <= 1.0 || charging == Charging::OncePerRound
                                                 : std::abs(next - newHand) <= 1e-12 * std::max(1.0, std::abs(next));
        newHand = next;
        if (settled)
            break;
    }

    OptimalReturn result;
    result.dealtHands = total.hands;
    result.distinctHands = total.distinct;
    result.newHandValue = newHand;
    const long double hands = static_cast<long double>(total.hands);
    result.betsPerRound = static_cast<double>(1.0L + static_cast<long double>(total.drawCharges) / hands);
    result.newDealShare = static_cast<double>(static_cast<long double>(total.newDeals) / hands);
    result.value = static_cast<double>(payout / result.betsPerRound);
    std::array<long double, FinalClasses> probability{};
    probability[0] = static_cast<long double>(total.newDeals);
    for (int k = 0; k <= 5; ++k)
        for (int c = 0; c < FinalClasses; ++c)
            probability[c] += static_cast<long double>(total.finals[k][c]) / static_cast<long double>(choose(n - 5, 5 - k));
    for (int c = 0; c < FinalClasses; ++c)
        result.probability[c] = static_cast<double>(probability[c] / hands);
    return result;
}

}  // namespace dealora
