#pragma once
// Russian roulette: each survived pull of the trigger raises the amount by
// a factor that grows from pull to pull; the fifth survived pull reaches
// the top prize. The chance to survive falls from six in six to two in six.

namespace dealora::doubleup {

class Roulette {
public:
    static constexpr int StartStage = 7;
    static constexpr int Chambers = 6;

    // The amount that five survived pulls reach from this win.
    static int topPrize(int win);
    // The amount after a survived pull that lowered the stage to this one.
    static int raise(int stageAfter, int base, int topPrize);
    // The ladder frame after a survived pull.
    static int frameAfter(int stageAfter);
    // The pull survives when the chamber rolled (0..5) is below the loaded count.
    static bool survives(int chamberRoll, int chambersLoaded) { return chamberRoll < chambersLoaded; }
};

}  // namespace dealora::doubleup
