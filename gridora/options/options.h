#pragma once
// The player's choices that the round reads while it plays. A plain value:
// the options dialog edits it, the rules only read it. The values below are
// the ones every run starts with.

#include <string>

namespace gridora {

// The additional games: 1 coin in hand, 2 Big-Small, 3 Red-Black, 4 a
// random one of the three at every press of Double Up, 5 none (a win is
// counted straight into the credit). The numbers are the options dialog's
// order.
enum AdditionalGameChoice : int { CoinGame = 1, BigSmallGame = 2, RedBlackGame = 3, RandomGame = 4, NoGame = 5 };

struct Options {
    AdditionalGameChoice AdditionalGame = CoinGame;
    // 1..10: how fast the cards are dealt (see dealDelayOfSpeed).
    int DealSpeed = 6;
    // The picture show at each won double-up step.
    bool PictureShow = false;
    bool SoundOn = true;
    // Effects and music, 0..100 %; kept between runs.
    int Volume = 100;
    // The rules text over the table at start.
    bool HintShow = true;
    // The card back '5'..'9' ("R1".."R5"), also the hand cursor of a deal by hand.
    char BackDesign = '5';
    // The faces: a desktop deck's id ("kde/svg-oxygen"), empty for our own
    // cards; kept between runs.
    std::string Deck;
    // Whether the window mode goes into the store as it is (else full screen).
    bool StoreViewOptions = true;
    // The options dialog, the bill and the about box open and close with an
    // animation; "Disable animate forms" turns it off.
    bool AnimateForms = true;
};

}  // namespace gridora
