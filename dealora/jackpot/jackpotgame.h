#pragma once
// Find the joker: the jackpot of the meter is counted over, then three
// cards lie face down and each find pays a third of it, the third find the
// rest. A miss ends the game. What was not won goes back to the meter,
// which never drops below 10000.

#include "core/rules/random.h"

namespace dealora {

class JackPotGame {
public:
    static constexpr int MeterFloor = 10000;

    void open(int meter);

    // The count-up: one unit per tick; false once everything is counted.
    bool tick();
    void skipCount();
    bool counting() const { return JackpotCounted < JackpotAtStart; }

    // Where the joker lies after the player chose the card `chosen` (0..2):
    // anywhere at luck 0, always there with positive luck, never there with
    // negative luck.
    static int reveal(int chosen, int luck, core::Random& random);

    // The amount the find being paid counts up to: a third for the first
    // two finds, the rest (at least one unit more) for the third.
    int payTarget() const;
    // Counts the find up by one unit; false once its target is reached.
    bool payUnit(int target);
    // The find is paid; true when it was the third.
    bool findPaid();

    // The meter after the window closes.
    int meterAfter() const;

    int JackpotAtStart = 0;
    int JackpotCounted = 0;
    int JackpotRemaining = 0;
    int JackpotWon = 0;
    int FindCount = 0;
    bool thirdPaid = false;
};

}  // namespace dealora
