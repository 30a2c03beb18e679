// Exact hold analysis of the video poker game.
//
// AllHoldsOfAHand: the 32 holds of one dealt hand with their counts and
// ranking, the variant's tables already built (as the table would ask after
// a first deal). Each iteration takes the next of 10,000 random hands; the
// counter median_us is the median thread CPU time of one hand.
//
// BuildTables: the per-variant draw counts, built from scratch on 2 threads.
// PaytableReturn: the return under optimal play from scratch (tables
// included) on 2 threads. Both report process CPU time (every thread) and
// wall time: on a busy machine the CPU time is the steadier figure.
#include "dealora/analysis/drawcounts.h"
#include "dealora/analysis/holdanalyzer.h"
#include "dealora/analysis/optimalreturn.h"
#include "dealora/analysis/pays.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

namespace {

using dealora::DealtHand;
using core::Variant;

constexpr int Threads = 2;

std::vector<DealtHand> randomHands(Variant variant, int count)
{
    std::mt19937 engine(20240613u);
    std::vector<core::CardCode> deck;
    for (core::CardCode c = variant == Variant::JokerPoker ? 0 : 1; c <= 52; ++c)
        deck.push_back(c);
    std::vector<DealtHand> hands(static_cast<std::size_t>(count));
    for (auto& hand : hands) {
        std::shuffle(deck.begin(), deck.end(), engine);
        std::copy_n(deck.begin(), 5, hand.begin());
    }
    return hands;
}

double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void AllHoldsOfAHand(benchmark::State& state)
{
    const auto variant = static_cast<Variant>(state.range(0));
    const dealora::HoldAnalyzer analyzer(dealora::DrawCounts::of(variant), dealora::Pays::ofGame(variant));
    const std::vector<DealtHand> hands = randomHands(variant, 10'000);
    std::vector<double> perHand;
    perHand.reserve(1'000'000);
    std::size_t next = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        auto analysis = analyzer.analyze(hands[next]);
        benchmark::DoNotOptimize(analysis);
        perHand.push_back(threadSeconds() - start);
        next = (next + 1) % hands.size();
    }
    std::nth_element(perHand.begin(), perHand.begin() + perHand.size() / 2, perHand.end());
    state.counters["median_us"] = 1e6 * perHand[perHand.size() / 2];
}
BENCHMARK(AllHoldsOfAHand)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BuildTables(benchmark::State& state)
{
    const auto variant = static_cast<Variant>(state.range(0));
    for (auto _ : state) {
        dealora::DrawCounts tables(variant, Threads);
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BuildTables)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

void PaytableReturn(benchmark::State& state)
{
    const auto variant = static_cast<Variant>(state.range(0));
    for (auto _ : state) {
        dealora::DrawCounts tables(variant, Threads);
        const auto result = dealora::optimalReturn(tables, dealora::Pays::ofGame(variant), Threads);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(PaytableReturn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
