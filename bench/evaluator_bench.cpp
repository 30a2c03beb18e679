// How many five-card hands per second the evaluator classifies and marks.
//
// EveryHand walks all hands of a deck in order (2,869,685 with the joker,
// 2,598,960 for Deuces Wild); neighbouring hands are alike, which flatters
// the branch predictor. RandomHands evaluates the same number of hands drawn
// at random beforehand, as the games meet them.
#include "core/rules/cards.h"
#include "core/rules/evaluator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using core::CardValue;
using core::EvalForm;
using core::EvalState;
using core::WildMode;
using Hand = std::array<CardValue, 5>;

std::vector<CardValue> deckFor(WildMode mode)
{
    core::CardPictureTable table;
    table.setWildDeuces(mode == WildMode::Deuces);
    std::vector<CardValue> deck;
    for (int code = mode == WildMode::Joker ? 0 : 1; code <= 52; ++code)
        deck.push_back(table.value(code));
    return deck;
}

// Joker Poker and gridora look for draws in the hold phase; the gridora form
// names them.
EvalForm formFor(bool hold) { return hold ? EvalForm::Gridora : EvalForm::Plain; }

void EveryHand(benchmark::State& bench)
{
    const auto mode = static_cast<WildMode>(bench.range(0));
    const bool hold = bench.range(1) != 0;
    const EvalForm form = formFor(hold);
    const std::vector<CardValue> deck = deckFor(mode);
    const int n = static_cast<int>(deck.size());
    std::int64_t hands = 0;
    EvalState state;
    for (auto _ : bench) {
        Hand h;
        for (int a = 0; a < n; ++a) {
            h[0] = deck[a];
            for (int b = a + 1; b < n; ++b) {
                h[1] = deck[b];
                for (int c = b + 1; c < n; ++c) {
                    h[2] = deck[c];
                    for (int d = c + 1; d < n; ++d) {
                        h[3] = deck[d];
                        for (int e = d + 1; e < n; ++e) {
                            h[4] = deck[e];
                            core::evaluateHand(h, mode, hold, form, state);
                            benchmark::DoNotOptimize(state);
                            ++hands;
                        }
                    }
                }
            }
        }
    }
    bench.SetItemsProcessed(hands);
}

void RandomHands(benchmark::State& bench)
{
    const auto mode = static_cast<WildMode>(bench.range(0));
    const bool hold = bench.range(1) != 0;
    const EvalForm form = formFor(hold);
    std::vector<CardValue> deck = deckFor(mode);
    std::mt19937 random(20240613u);
    std::vector<Hand> hands(1 << 18);
    for (Hand& h : hands) {
        // Five distinct cards: a partial shuffle of the deck.
        for (int i = 0; i < 5; ++i) {
            std::uniform_int_distribution<int> pick(i, static_cast<int>(deck.size()) - 1);
            std::swap(deck[i], deck[pick(random)]);
            h[i] = deck[i];
        }
    }
    EvalState state;
    for (auto _ : bench) {
        for (const Hand& h : hands) {
            core::evaluateHand(h, mode, hold, form, state);
            benchmark::DoNotOptimize(state);
        }
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(bench.iterations()) *
                            static_cast<std::int64_t>(hands.size()));
}

// Arguments: mode (0 joker wild, 1 deuces wild), hold phase (0/1).
void modesAndPhases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"deuces", "hold"});
    for (int mode : {0, 1})
        for (int hold : {0, 1})
            b->Args({mode, hold});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(EveryHand)->Apply(modesAndPhases);
BENCHMARK(RandomHands)->Apply(modesAndPhases);

BENCHMARK_MAIN();
