#pragma once
// The game's sound effects by cue number (the names are in dealora/gameprofile.cpp).

namespace dealora::cue {
constexpr int Click = 1;    // menu buttons
constexpr int Card = 2;     // a card turns face up
constexpr int Rasd = 3;     // a new hand is dealt
constexpr int Select = 4;   // a HOLD label appears
constexpr int Bet = 5;
constexpr int Yes = 6;
constexpr int No = 7;
constexpr int Home = 8;     // leaving the table
constexpr int Pay = 9;      // credit bought
constexpr int Zvon = 10;    // a win is announced
constexpr int Zvjak = 11;
constexpr int Bonus = 12;   // the bonus meter pays
constexpr int Bonus1 = 13;  // the bonus meter grows
constexpr int Halt = 14;
constexpr int Serdze = 15;  // heartbeat, loops
constexpr int Gun = 16;
constexpr int Gunno = 17;
constexpr int Gunyes = 18;
}  // namespace dealora::cue
