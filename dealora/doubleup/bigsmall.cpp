/*
 * Holds the rules of Big-Small as functions over card codes and a random source. The controller
 * calls dealerCard, then pick, then result, and calls cardsAfterLoss after a lost pick. Ranks come
 * from the picture table, and one rank is read differently for the dealer's card than for the
 * pick.
 */
#include "bigsmall.h"

#include "series.h"

#include <algorithm>
#include <cstdlib>

namespace dealora::doubleup {

int BigSmall::dealerRank(core::CardCode card) const
{
    const int rank = names_.value(card).rank;
    // A rank of 15 counts as 1 on the dealer's side, while pickedRank keeps it at 15.
    return rank == 15 ? 1 : rank;
}

int BigSmall::pickedRank(core::CardCode card) const { return names_.value(card).rank; }

PickResult BigSmall::result(core::CardCode dealer, core::CardCode picked) const
{
    const int d = dealerRank(dealer);
    const int p = pickedRank(picked);
    if (d > p)
        return PickResult::Lost;
    return d < p ? PickResult::Won : PickResult::Tie;
}

core::CardCode BigSmall::dealerCard(core::Random& random, int luck, bool jokerPoker)
{
    for (;;) {
        const core::CardCode c = random.next(core::CardCount);
        // The joker is drawn again unless luck is at least -90 and the deck is Joker Poker's.
        if (c != core::JokerCode || (luck >= -90 && jokerPoker))
            return c;
    }
}

core::CardCode BigSmall::pick(core::Random& random, int luck, bool jokerPoker, core::CardCode dealer) const
{
    for (;;) {
        const int roll = random.next(101);
        const core::CardCode c = random.next(core::CardCount);
        if (c == dealer || (c == core::JokerCode && !jokerPoker))
            continue;
        const int d = dealerRank(dealer);
        const int p = pickedRank(c);
        // With luck 30 and a roll of 20, a losing card is drawn again; with a roll of 50 it is
        // kept. Higher luck therefore refuses more often.
        if (luck > 0 && luck > roll && d > p)
            continue;
        if (luck < 0 && std::abs(luck) > roll && d < p)
            continue;
        return c;
    }
}

std::array<core::CardCode, 5> BigSmall::cardsAfterLoss(std::array<core::CardCode, 5> hand, int pickedIndex,
                                                      core::CardCode dealer, bool jokerPoker, core::Random& random)
{
    for (int i = 0; i < 5; ++i) {
        if (i == pickedIndex)
            continue;
        for (;;) {
            const core::CardCode c = random.next(core::CardCount);
            // Each replacement avoids the dealer's card and whatever any other position holds at
            // that moment, so no two positions end up with the same card.
            if ((c == core::JokerCode && !jokerPoker) || c == dealer)
                continue;
            bool taken = false;
            for (int j = 0; j < 5; ++j)
                taken = taken || (j != i && hand[j] == c);
            if (taken)
                continue;
            hand[i] = c;
            break;
        }
    }
    return hand;
}

// The doubled stake is capped at topPrize.
int BigSmall::wonStake(int stake, int topPrize) { return std::min(doubled(stake), topPrize); }

}  // namespace dealora::doubleup
