#pragma once
// The game's sound effects by cue number; the sound player plays the effect
// that the game's cue table (gridora/gameprofile.cpp) names for each.

namespace gridora::cue {
constexpr int Credit = 1;
constexpr int Card = 2;
constexpr int Razd = 3;      // the deck is pressed
constexpr int Select = 4;    // hold marks taken over
constexpr int Menu = 5;
constexpr int Es = 6;
constexpr int No = 7;
constexpr int Home = 8;
constexpr int Nocomb = 9;    // a draw without a win
constexpr int Zvon = 10;
constexpr int Zvjak = 11;
constexpr int Bonus = 12;
constexpr int Bonus1 = 13;   // a bonus meter pays
constexpr int Halt = 14;     // a draw with a win
constexpr int Eshand = 15;
constexpr int Nomany = 16;
constexpr int Oo = 17;
constexpr int Kassa = 18;
}  // namespace gridora::cue
