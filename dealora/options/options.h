#pragma once
// The player's options: a plain value that the options dialog edits and the
// rules read. The defaults are the ones a fresh installation plays with.

#include <array>

#include <string>

namespace dealora {

// Which additional game the options choose after a win.
enum class DoubleUpChoice { RedBlack, BigSmall, RussianRoulette, Random, None };

struct Options {
    int GameVariant = 0;   // 0 Joker Poker, 1 Jack or Better, 2 Deuces Wild
    DoubleUpChoice DoubleUp = DoubleUpChoice::RedBlack;

    // Luck settings, -100..100 each; 0 is plain chance.
    int LuckDeal = 0;
    int LuckRedBlack = 0;
    int LuckBigSmall = 0;
    int LuckJackPot = 0;

    bool AlwaysSeven = false;   // the additional games start at the seventh step
    bool SeeNextCard = false;         // Red-Black: "Take money and see the next card"
    bool ShowCardsAfterLoss = true;   // Big-Small: the other cards after a lost pick
    int ShowCardsDelay = 1;           // ... and how many seconds they stay, 1..10
    bool DisableBlood = false;        // Russian roulette: no red flash at a shot
    bool SoundOn = true;
    int Volume = 100;                 // effects and music, 0..100 %; kept between runs
    bool AnimateForms = true;         // the windows fade in as they open
    // The play-time limit: the table closes after this many minutes (0 never).
    bool PlayTimeLimit = false;
    int PlayTimeMinutes = 0;          // 0..900
    bool Trainer = false;             // the hold trainer: values of the best and the player's hold

    // Kept between runs.
    int CardBack = 1;                 // 1..5, the backs of the "Deck" page
    bool InternalPack = true;         // the program's own card pictures
    std::string Deck;                 // a desktop deck in place of a pack: its id; empty for none
    bool OfferAnotherGame = false;    // "When leaving the game, offer to play again"
    bool StoreViewOptions = true;     // the next run starts in this run's screen mode
    // The "save" boxes of the statistics groups: winning combinations,
    // credit, Red-Black, Big-Small. An unchecked box offers a reset at exit.
    std::array<bool, 4> SaveStatistics{true, true, true, true};

    // Statistics count only while no luck setting is touched.
    bool StatisticsEnabled() const
    {
        return LuckDeal == 0 && LuckRedBlack == 0 && LuckBigSmall == 0 && LuckJackPot == 0;
    }
};

}  // namespace dealora
