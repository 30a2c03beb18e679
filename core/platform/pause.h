#pragma once
// Pauses inside the games' animated sequences.
//
// delay(ms): waits while the window stays live (paints, clicks and keys are
// handled meanwhile) without busy waiting: a nested event loop ended by a
// timer. sleep(ms): waits while no user input handler runs (painting may go
// on). processEvents(): lets pending events run once.
//
// Every wait is multiplied by one global time scale; tests set it to 0, so
// whole rounds run instantly through the real forms (events still get one
// turn at every pause).
//
// A hook, when set, is told of every pause as it starts (tests use it to
// press buttons in the middle of a step).

#include <functional>

namespace core {

enum class PauseKind { Delay, Sleep, Events };
using PauseHook = std::function<void(PauseKind kind, int ms)>;

class Pause {
public:
    static void setTimeScale(double scale);
    static double timeScale();

    static void delay(int ms);
    static void sleep(int ms);
    static void processEvents();

    // Returns the hook it replaces.
    static PauseHook setHook(PauseHook hook);

private:
    static double scale_;
    static void notify(PauseKind kind, int ms);
};

inline void Delay(int ms) { Pause::delay(ms); }

}  // namespace core
