/*
 * Implements the three sources of chance: the system one seeded from the random device, a seeded
 * one that can be replayed, and a scripted one. For n of 1 or less, each next(n) returns 0.
 * Otherwise it returns a uniform value in 0..n-1 from its engine or, for the scripted source, the
 * next script value folded into that range.
 */
#include "random.h"

namespace core {

namespace {
unsigned deviceSeed()
{
    std::random_device device;
    return device();
}
}  // namespace

SystemRandom::SystemRandom() : engine_(deviceSeed()) {}

int SystemRandom::next(int n)
{
    // No number is drawn here, so n <= 1 leaves the engine's state as it was.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void SystemRandom::reseed()
{
    std::random_device device;
    // Four device values feed the seed sequence, more seed state than the single value the
    // constructor uses.
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

SeededRandom::SeededRandom(unsigned seed, int reseeds) : seed_(seed), reseeds_(reseeds), engine_(seed) {}

int SeededRandom::next(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void SeededRandom::reseed()
{
    ++reseeds_;
    // The engine restarts from the seed and the reseed number alone, so the draws made since the
    // last reseed do not change what follows.
    std::seed_seq seq{seed_, static_cast<unsigned>(reseeds_)};
    engine_.seed(seq);
}

ScriptedRandom::ScriptedRandom(std::deque<int> script, unsigned fallbackSeed)
    : script_(std::move(script)), fallback_(fallbackSeed)
{
}

void ScriptedRandom::pushAll(std::initializer_list<int> values)
{
    script_.insert(script_.end(), values.begin(), values.end());
}

int ScriptedRandom::next(int n)
{
    // Counted before the n <= 1 check, so draws() also counts calls that took no value.
    ++draws_;
    if (n <= 1)
        return 0;
    if (!script_.empty()) {
        const int v = script_.front();
        script_.pop_front();
        // Folds negative values too: v = -1 with n = 5 gives ((-1 % 5) + 5) % 5 = 4.
        return ((v % n) + n) % n;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(fallback_);
}

}  // namespace core
