#pragma once
// The one source of chance in both games. Production draws from a Mersenne
// twister seeded from std::random_device; the games call reseed() where a
// deal or pick starts, which takes a fresh seed from the device (never the
// clock: two deals in the same clock tick must not repeat each other).
// Tests inject a ScriptedRandom.

#include <deque>
#include <memory>
#include <random>

namespace core {

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer 0..n-1 (n >= 1).
    virtual int next(int n) = 0;
    virtual void reseed() = 0;
};

class SystemRandom final : public Random {
public:
    SystemRandom();
    int next(int n) override;
    void reseed() override;

private:
    std::mt19937 engine_;
};

// A replayable run: every reseed() starts the engine afresh from the seed
// and the number of that reseed, so the n-th deal of a run gives the same
// cards for the same seed, however many numbers the steps in between
// (timers, picks) happened to draw.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(unsigned seed, int reseeds = 0);
    int next(int n) override;
    void reseed() override;
    int reseeds() const { return reseeds_; }

private:
    unsigned seed_;
    int reseeds_;
    std::mt19937 engine_;
};

// Hands out scripted numbers (each taken modulo n), then falls back to a
// fixed-seed engine so long runs still terminate and stay repeatable.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::deque<int> script = {}, unsigned fallbackSeed = 12345);
    void push(int value) { script_.push_back(value); }
    void pushAll(std::initializer_list<int> values);
    int next(int n) override;
    void reseed() override { ++reseeds_; }
    int reseedCount() const { return reseeds_; }
    bool exhausted() const { return script_.empty(); }
    int draws() const { return draws_; }

private:
    std::deque<int> script_;
    std::mt19937 fallback_;
    int reseeds_ = 0;
    int draws_ = 0;
};

}  // namespace core
