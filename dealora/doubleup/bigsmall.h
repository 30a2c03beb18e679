#pragma once
// Big-Small: the dealer's card lies face up, the player picks one of the
// five hand cards; higher wins, lower loses, equal plays again. The joker
// is the lowest dealer's card and the highest pick.

#include "core/rules/cards.h"
#include "core/rules/random.h"

#include <array>

namespace dealora::doubleup {

enum class PickResult { Lost = 1, Won = 2, Tie = 3 };

class BigSmall {
public:
    explicit BigSmall(const core::CardPictureTable& names) : names_(names) {}

    int dealerRank(core::CardCode card) const;
    int pickedRank(core::CardCode card) const;
    PickResult result(core::CardCode dealer, core::CardCode picked) const;

    // The dealer's card; the joker only in Joker Poker and never when the
    // luck stands below -90.
    static core::CardCode dealerCard(core::Random& random, int luck, bool jokerPoker);

    // The picked card. A positive luck refuses losing cards and a negative
    // one winning cards, each card with a fresh roll; ties pass.
    core::CardCode pick(core::Random& random, int luck, bool jokerPoker, core::CardCode dealer) const;

    // The four other cards shown after a lost pick, position by position.
    static std::array<core::CardCode, 5> cardsAfterLoss(std::array<core::CardCode, 5> hand, int pickedIndex,
                                                        core::CardCode dealer, bool jokerPoker,
                                                        core::Random& random);

    // A won pick doubles the stake, never past the top prize.
    static int wonStake(int stake, int topPrize);

private:
    const core::CardPictureTable& names_;
};

}  // namespace dealora::doubleup
