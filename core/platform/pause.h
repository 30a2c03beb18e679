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

namespace core {

class Pause {
public:
    static void setTimeScale(double scale);
    static double timeScale();

    static void delay(int ms);
    static void sleep(int ms);
    static void processEvents();

private:
    static double scale_;
};

inline void Delay(int ms) { Pause::delay(ms); }

}  // namespace core
