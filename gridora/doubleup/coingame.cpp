/*
 * Decides one coin-in-hand choice. A fair coin flip settles the win whichever hand was clicked,
 * and CoinReveal carries both open-hand pictures and the cue for the controller to show.
 */
#include "coingame.h"

#include "gridora/round/cues.h"
#include "series.h"

namespace gridora {

const char* closedHandPicture(Hand hand) { return hand == Hand::Right ? "HRK" : "HLK"; }

const char* openHandPicture(Hand hand, bool coin)
{
    if (hand == Hand::Right)
        return coin ? "HandRLM" : "HandRL";
    return coin ? "HandLLM" : "HandLL";
}

CoinReveal chooseHand(Hand clicked, int stepIfWon, core::Random& random)
{
    CoinReveal reveal;
    reveal.won = random.next(2) == 1;
    reveal.clickedPicture = openHandPicture(clicked, reveal.won);
    reveal.otherPicture = openHandPicture(otherHand(clicked), !reveal.won);
    if (!reveal.won)
        reveal.cue = Cue::No;
    else
        reveal.cue = stepIfWon >= TopStep ? Cue::Oo : Cue::Eshand;
    return reveal;
}

}  // namespace gridora
