#pragma once
// The game's sound effects (their sound names are in dealora/gameprofile.cpp,
// listed by number: a cue's number is its place there).

namespace dealora {

enum class Cue {
    Click = 1,    // menu buttons
    Card = 2,     // a card turns face up
    Rasd = 3,     // a new hand is dealt
    Select = 4,   // a HOLD label appears
    Bet = 5,
    Yes = 6,
    No = 7,
    Home = 8,     // leaving the table
    Pay = 9,      // credit bought
    Zvon = 10,    // a win is announced
    Zvjak = 11,
    Bonus = 12,   // the bonus meter pays
    Bonus1 = 13,  // the bonus meter grows
    Halt = 14,
    Serdze = 15,  // heartbeat, loops
    Gun = 16,
    Gunno = 17,
    Gunyes = 18,
};

// The number the sound player knows the cue by.
constexpr int cueNumber(Cue cue) { return static_cast<int>(cue); }

// Plays the cue on the game's sound player (core::SoundPlayer; a template
// keeps this header free of the sound layer).
template <class Player>
void playCue(Player& sound, Cue cue)
{
    sound.play(cueNumber(cue));
}

}  // namespace dealora
