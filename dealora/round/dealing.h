#pragma once
// Dealing the five cards of a hand, with the player's luck setting.
//
// There is no shuffled deck: every card is a fresh uniform draw of a card
// code, thrown back while it repeats a card that must not come again. The
// luck setting (LuckDeal, -100..100) biases the outcome: with a chance of
// about |LuckDeal| in 101 the hand is thrown back and drawn again until the
// luck test is met (a winner for a positive setting, nothing for a negative
// one). The tests ask a caller-supplied classifier, because the game's
// evaluation carries state of its own (its high-pair counter grows with
// every call).
//
// Two things keep the redraw loops finite: a draw that replaces no card
// skips the luck test (nothing could change), and every deal gives up after
// MaxLuckRedeals redraws, keeping the last hand drawn. Without them a held
// hand that cannot reach the wanted class (four of a kind held against a
// negative setting) would spin for ever.

#include "core/rules/cards.h"
#include "core/rules/handclass.h"
#include "core/rules/random.h"

#include <array>
#include <functional>

namespace dealora {

using Hand = std::array<core::CardCode, 5>;
using HeldCards = std::array<bool, 5>;

// The class of a hand as the luck test sees it.
using LuckClassifier = std::function<core::HandClass(const Hand&)>;

struct DealRules {
    bool jokerDeck = true;    // Joker Poker deals from 0..52, the others from 1..52
    bool deucesWild = false;  // Deuces Wild: the luck test of a draw takes no new roll
    int luckDeal = 0;         // -100..100
};

class Dealer {
public:
    static constexpr int MaxLuckRedeals = 1000;
    static constexpr int RollRange = 101;   // LuckRoll is 0..100

    explicit Dealer(core::Random& random) : random_(random) {}

    // Five new cards. Reseeds, draws a new LuckRoll into luckRoll, then the
    // cards; card 1 is kept when the luck test sends the hand back.
    Hand firstDeal(const DealRules& rules, int& luckRoll, const LuckClassifier& classify);

    // Replaces the cards that are not held. No new card repeats any card of
    // `dealt` (the hand as it was before the draw, discarded cards included)
    // or a card at a lower position. luckRoll is the roll left by the last
    // deal or additional game; a positive setting in Joker Poker and Jack or
    // Better draws a fresh one at every test.
    Hand draw(const Hand& dealt, const HeldCards& held, const DealRules& rules, int& luckRoll,
              const LuckClassifier& classify);

    // Redraws made by the last deal or draw (for tests and benchmarks).
    int lastRedeals() const { return redeals_; }
    bool lastGaveUp() const { return gaveUp_; }

private:
    core::CardCode drawCard(bool jokerDeck);
    bool anotherTry();

    core::Random& random_;
    int redeals_ = 0;
    bool gaveUp_ = false;
};

}  // namespace dealora
