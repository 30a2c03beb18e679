#pragma once
// The coin in hand: two closed hands, the coin in one of them, even odds.
// The hand the player clicks plays no part in the odds.

#include "core/rules/random.h"
#include "gridora/round/cues.h"

namespace gridora {

enum class Hand { Right, Left };

// Pictures of the hands by name (drawn by the table's own art).
const char* closedHandPicture(Hand hand);            // "HRK", "HLK"
const char* openHandPicture(Hand hand, bool coin);   // "HandRL"/"HandRLM", "HandLL"/"HandLLM"
constexpr Hand otherHand(Hand hand) { return hand == Hand::Right ? Hand::Left : Hand::Right; }

// One choice of a hand, as the table shows it: the clicked hand opens first
// (with the coin when won), then the other one opens, each followed by a
// second's pause, then both close again.
struct CoinReveal {
    bool won = false;
    Cue cue = Cue::None;                  // played as the clicked hand opens
    const char* clickedPicture = "";
    const char* otherPicture = "";
    int pauseMs = 1000;                   // after each hand opens
};
// `stepIfWon` is the series step a win would reach (its cue is "oo" at the top).
CoinReveal chooseHand(Hand clicked, int stepIfWon, core::Random& random);

}  // namespace gridora
