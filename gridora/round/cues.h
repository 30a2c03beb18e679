#pragma once
// The game's sound effects. The sound player knows them by number, the
// number its cue table (gridora/gameprofile.cpp) lists each effect under;
// the game speaks of cues by name and turns one into that number only where
// it is played (cueNumber).

namespace gridora {

enum class Cue : int {
    None = 0,      // plays nothing and stops nothing
    Credit = 1,
    Card = 2,
    Razd = 3,      // the deck is pressed
    Select = 4,    // hold marks taken over
    Menu = 5,
    Es = 6,
    No = 7,
    Home = 8,
    Nocomb = 9,    // a draw without a win
    Zvon = 10,
    Zvjak = 11,
    Bonus = 12,
    Bonus1 = 13,   // a bonus meter pays
    Halt = 14,     // a draw with a win
    Eshand = 15,
    Nomany = 16,
    Oo = 17,
    Kassa = 18,
};

// The sound player's number of a cue.
constexpr int cueNumber(Cue cue) { return static_cast<int>(cue); }

}  // namespace gridora
