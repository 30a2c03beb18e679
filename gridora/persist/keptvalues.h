#pragma once
// The values the game keeps from one run to the next, their places in the
// settings store and what a run makes of them. Credit, bets, the card back,
// the additional game and the sound box are not kept: every run starts afresh
// with them.

#include <array>
#include <string>

namespace gridora {

struct KeptValues {
    int screen = 0;        // "vol"/"screen": 0 in a window, 1 full screen (shared with the video poker game)
    int hint = 0;          // "linep"/"hint": 0 or less shows the rules at start
    int speed = 6;         // "linep"/"speed": deal speed 1..10
    int num = 1;           // "linep"/"num": the number of this run, on the bill
    int bonj = 0;          // "linep"/"bonj": jacks-or-better bonus amount
    int bonjl = 0;         // "linep"/"bonjl": its meter level
    int bonk = 0;          // "linep"/"bonk": four-of-a-kind bonus amount
    int bonkl = 0;         // "linep"/"bonkl": its meter level
    int jbon = 10000;      // "linep"/"jbon": the "5 of a kind" jackpot
    int volume = 100;      // "linep"/"volume": effects and music, 0..100 % (the video poker game keeps its own)
    // "linep"/"deck": the desktop deck of the faces by its id, empty for our
    // own cards (a text, so not among the numbered entries below).
    std::string deck;
};

inline constexpr const char* DeckSection = "linep";
inline constexpr const char* DeckIdent = "deck";
// The longest deck id kept; a longer one reads as our own cards.
inline constexpr std::size_t MaxDeckId = 256;

struct KeptEntry {
    const char* section;
    const char* ident;
    int KeptValues::*field;
};

// Every kept value in the order it is read at start and written at the end.
// The first, the screen mode, is read with the store opened for it alone.
const std::array<KeptEntry, 10>& keptEntries();

// What a run starts with when the store holds `stored`: bonus meters keep
// their lowest eight bits, the deal speed stays on its spinner's 1..10, the
// volume within 0..100, amounts stay within 0..the largest amount the
// game holds, and a deck id with a line break or too long reads as none.
KeptValues sanitized(KeptValues stored);

// What is written for the screen mode: the mode itself when the player
// chose to keep the view, else full screen.
constexpr int storedScreen(int screenMode, bool storeViewOptions) { return storeViewOptions ? screenMode : 1; }
constexpr int storedHint(bool hintShow) { return hintShow ? 0 : 1; }
constexpr bool hintShownAt(int hint) { return hint <= 0; }
// The next run's number; it stops at the largest number the store holds.
int nextRunNumber(int runNumber);

}  // namespace gridora
