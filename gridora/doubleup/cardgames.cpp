/*
 * Implements the card games' rules as free functions over card indices. Rank and colour come from
 * each card's picture name through core::cardValueOfName; the outcome functions compare the two
 * sides; the draw functions resample uniformly until a card avoids what it must not repeat. The
 * pick cells arrive as a PickCards copy, with EmptyCard marking a cell nothing was drawn for.
 */
#include "cardgames.h"

#include "core/rules/cards.h"
#include "gridora/round/grid.h"

namespace gridora {

namespace {
core::CardValue valueOf(int card) { return core::cardValueOfName(pictureOfCard(card)); }

// except lets fillUnpickedCells ignore the slot it is filling.
bool inPicks(const PickCards& picks, int card, int except = -1)
{
    for (int i = 0; i < static_cast<int>(picks.size()); ++i)
        if (i != except && picks[i] == card)
            return true;
    return false;
}
}  // namespace

int dealerRankOf(int card)
{
    const int rank = valueOf(card).rank;
    // Rank 15 counts 0 for the dealer, so a dealer's 15 against a picked 2 gives 2 > 0, which is
    // Won.
    return rank == 15 ? 0 : rank;
}

int pickedRankOf(int card) { return valueOf(card).rank; }

int colourOf(int card)
{
    const int suit = valueOf(card).suit;
    if (suit == 5)
        return JokerColour;
    return core::isRedSuit(suit) ? Red : Black;
}

PickOutcome bigSmallOutcome(int dealerCard, int pickedCard)
{
    const int picked = pickedRankOf(pickedCard), dealer = dealerRankOf(dealerCard);
    // For example, dealer 10 against picked 9 is Lost, against 11 Won, and against 10 a Tie.
    if (picked < dealer)
        return PickOutcome::Lost;
    return picked > dealer ? PickOutcome::Won : PickOutcome::Tie;
}

PickOutcome redBlackOutcome(int dealerCard, int pickedCard)
{
    const int picked = colourOf(pickedCard), dealer = colourOf(dealerCard);
    // Only a red and black pairing loses; matching colours or the third class on either side win,
    // so Red-Black never ties.
    const bool opposite = (picked == Red && dealer == Black) || (picked == Black && dealer == Red);
    return opposite ? PickOutcome::Lost : PickOutcome::Won;
}

int drawPickedCard(int dealerCard, core::Random& random)
{
    int card = random.next(core::CardCount);
    while (card == dealerCard)
        card = random.next(core::CardCount);
    return card;
}

int drawDealerAfterTie(const PickCards& picks, core::Random& random)
{
    int card = random.next(core::CardCount);
    while (inPicks(picks, card))
        card = random.next(core::CardCount);
    return card;
}

void fillUnpickedCells(PickCards& picks, int dealerCard, core::Random& random)
{
    for (int i = 0; i < static_cast<int>(picks.size()); ++i) {
        if (picks[i] != EmptyCard)
            continue;
        int card = random.next(core::CardCount);
        // Each filled card avoids the dealer's card and every other slot, including slots filled
        // earlier in this loop.
        while (card == dealerCard || inPicks(picks, card, i))
            card = random.next(core::CardCount);
        picks[i] = card;
    }
}

const char* redBlackPrompt(int colour)
{
    switch (colour) {
    case Red:
        return "Choose card red of suit.";
    case Black:
        return "Choose card black of suit.";
    default:
        return "Choose any card.";
    }
}

const char* tieText(int cell) { return cell == 17 ? "Attempt again" : "Attempt again."; }

}  // namespace gridora
