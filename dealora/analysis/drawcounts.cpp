/*
 * Builds, once per variant, tables for draw analysis: the final win row of every five-card hand,
 * and for every held set of up to four cards how many completions to five end in each row. Sets of
 * ascending deck indexes map to dense slots through the combinatorial number system in setIndex.
 * The constructor's order is required: hand classes first, then four-card counts read from them,
 * then each smaller size from the next larger one.
 */
#include "drawcounts.h"

#include "spread.h"

#include "dealora/round/roundrules.h"

#include "core/rules/evaluator.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace dealora {

namespace {

constexpr int MaxDeck = 53;

// Pascal's triangle up to 53 cards and 5 chosen; entries with k above n stay 0, and for example
// [5][2] is 10.
constexpr auto Binomial = [] {
    std::array<std::array<std::int64_t, 6>, MaxDeck + 1> table{};
    for (int n = 0; n <= MaxDeck; ++n) {
        table[n][0] = 1;
        for (int k = 1; k <= 5 && k <= n; ++k)
            table[n][k] = table[n - 1][k - 1] + (k <= n - 1 ? table[n - 1][k] : 0);
    }
    return table;
}();

// The ascending set of k cards with one more card put in its place.
void withCard(const int* set, int k, int card, int* out)
{
    // The card must not be in the set and out needs room for k + 1 cards: {2, 7, 9} with 5 gives
    // {2, 5, 7, 9}.
    int i = 0;
    for (; i < k && set[i] < card; ++i)
        out[i] = set[i];
    out[i] = card;
    for (; i < k; ++i)
        out[i + 1] = set[i];
}

}  // namespace

std::optional<int> deckIndexOfCode(core::CardCode code)
{
    if (code == core::JokerCode)
        return JokerIndex;
    if (code < 1 || code > 52)
        return std::nullopt;
    const int suit = (code - 1) / 13;
    const int inSuit = (code - 1) % 13;            // ace first
    const int rank = inSuit == 0 ? 14 : inSuit + 1;
    // Deck indexes run from two to ace within each suit: code 14 is the ace of the second suit,
    // index 13 + 12 = 25, and code 15 its two, index 13.
    return suit * 13 + rank - 2;
}

core::CardCode codeOfDeckIndex(int index)
{
    if (index == JokerIndex)
        return core::JokerCode;
    return core::cardCode(index % 13 + 2, index / 13 + 1, core::RankOrder::AceFirst);
}

core::CardValue valueOfDeckIndex(int index)
{
    if (index == JokerIndex)
        return {15, 5};
    return {index % 13 + 2, index / 13 + 1};
}

std::int64_t choose(int n, int k)
{
    // Arguments out of range give 0 instead of reading past the table.
    if (n < 0 || k < 0 || k > 5 || n > MaxDeck)
        return 0;
    return Binomial[n][k];
}

std::int64_t DrawCounts::setIndex(const int* cards, int k)
{
    std::int64_t index = 0;
    // Sums C(card_i, i + 1) over ascending cards, giving a dense index below C(n, k) in
    // colexicographic order: {0,1,2,3,4} is 0 and {0,1,2,3,5} is 1.
    for (int i = 0; i < k; ++i)
        index += Binomial[cards[i]][i + 1];
    return index;
}

int DrawCounts::evaluateFinal(core::Variant variant, const std::array<int, 5>& cards)
{
    std::array<core::CardValue, 5> values;
    for (int i = 0; i < 5; ++i)
        values[i] = valueOfDeckIndex(cards[i]);
    // A fresh state per hand: the round clears JacksOrBetterWin at every Deal.
    core::EvalState state;
    const EvalMode mode = finalEvalMode(variant);
    core::evaluateHand(values, mode.wild, false, mode.form, state);
    return winRow(variant, state);
}

DrawCounts::DrawCounts(core::Variant variant, int threads)
    : variant_(variant), deckSize_(variant == core::Variant::JokerPoker ? 53 : 52)
{
    buildHandClasses(threads);
    buildFourCardCounts(threads);
    for (int k = 3; k >= 0; --k)
        buildSmallerCounts(k);
}

const DrawCounts& DrawCounts::of(core::Variant variant)
{
    static std::once_flag once[3];
    static const DrawCounts* tables[3] = {};
    const int v = static_cast<int>(variant);
    // call_once makes concurrent first callers wait for a single build; variant must convert to
    // 0..2. hardware_concurrency may report 0, hence the max with 1.
    std::call_once(once[v], [&] {
        const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        tables[v] = new DrawCounts(variant, threads);   // kept until the program ends
    });
    return *tables[v];
}

int DrawCounts::finalClass(const int* cards) const { return handClass_[static_cast<std::size_t>(setIndex(cards, 5))]; }

std::array<std::uint32_t, FinalClasses> DrawCounts::containing(const int* cards, int k) const
{
    // k must be 0 to 4 and the cards ascending and distinct.
    const auto index = static_cast<std::size_t>(setIndex(cards, k));
    if (k < 4)
        return counts_[static_cast<std::size_t>(k)][index];
    std::array<std::uint32_t, FinalClasses> counts;
    std::copy(fourCounts_[index].begin(), fourCounts_[index].end(), counts.begin());
    return counts;
}

// Every five-card hand, grouped by its highest card so that threads share
// the work without sharing a slot.
void DrawCounts::buildHandClasses(int threads)
{
    const int n = deckSize_;
    handClass_.assign(static_cast<std::size_t>(choose(n, 5)), 0);
    spread(4, n, threads, [&](int e) {
        std::array<int, 5> hand{0, 0, 0, 0, e};
        // The loops list every ascending hand whose top card is e, so each slot is written by one
        // worker only.
        for (hand[3] = 3; hand[3] < e; ++hand[3])
            for (hand[2] = 2; hand[2] < hand[3]; ++hand[2])
                for (hand[1] = 1; hand[1] < hand[2]; ++hand[1])
                    for (hand[0] = 0; hand[0] < hand[1]; ++hand[0])
                        handClass_[static_cast<std::size_t>(setIndex(hand.data(), 5))] =
                            static_cast<std::uint8_t>(evaluateFinal(variant_, hand));
    });
}

// For every set of four, the classes of the hands its remaining cards make.
void DrawCounts::buildFourCardCounts(int threads)
{
    const int n = deckSize_;
    fourCounts_.assign(static_cast<std::size_t>(choose(n, 4)), {});
    spread(3, n, threads, [&](int d) {
        std::array<int, 4> four{0, 0, 0, d};
        for (four[2] = 2; four[2] < d; ++four[2])
            for (four[1] = 1; four[1] < four[2]; ++four[1])
                for (four[0] = 0; four[0] < four[1]; ++four[0]) {
                    auto& counts = fourCounts_[static_cast<std::size_t>(setIndex(four.data(), 4))];
                    // Each of the n - 4 cards left, 48 in a 52-card deck, completes the four to
                    // one hand, so each set's counts sum to that.
                    for (int card = 0; card < n; ++card) {
                        if (std::find(four.begin(), four.end(), card) != four.end())
                            continue;
                        std::array<int, 5> hand;
                        withCard(four.data(), 4, card, hand.data());
                        ++counts[handClass_[static_cast<std::size_t>(setIndex(hand.data(), 5))]];
                    }
                }
    });
}

// A set of k cards lies in 5 - k hands' worth of sets of k + 1: each final
// hand containing it is counted once for every card it adds.
void DrawCounts::buildSmallerCounts(int k)
{
    const int n = deckSize_;
    counts_[k].assign(static_cast<std::size_t>(choose(n, k)), {});
    std::array<int, 5> set{};
    // Walk the k-sets in index order.
    for (int i = 0; i < k; ++i)
        set[i] = i;
    for (std::size_t index = 0; index < counts_[k].size(); ++index) {
        std::array<std::uint64_t, FinalClasses> sum{};
        // Needs the counts for k + 1 (fourCounts_ when k is 3), hence the constructor's descending
        // loop.
        for (int card = 0; card < n; ++card) {
            if (std::find(set.begin(), set.begin() + k, card) != set.begin() + k)
                continue;
            std::array<int, 5> bigger;
            withCard(set.data(), k, card, bigger.data());
            const auto counts = containing(bigger.data(), k + 1);
            for (int c = 0; c < FinalClasses; ++c)
                sum[c] += counts[c];
        }
        for (int c = 0; c < FinalClasses; ++c)
            counts_[k][index][c] = static_cast<std::uint32_t>(sum[c] / static_cast<std::uint64_t>(5 - k));
        // Next k-set in colexicographic order (the order of setIndex).
        int i = 0;
        // i stops at the lowest card that can grow without meeting the next: {0,1,3} grows set[1]
        // and gives {0,2,3}. For k = 0 nothing moves and the single empty set is done.
        while (i < k && (i + 1 == k ? false : set[i] + 1 == set[i + 1]))
            ++i;
        if (i < k) {
            ++set[i];
            for (int j = 0; j < i; ++j)
                set[j] = j;
        }
    }
}

}  // namespace dealora
