/*
 * Deals and draws five-card hands with distinct cards, leaving out the joker when the deck has
 * none. A luck test can send a hand back. When the roll is below luckDeal, a positive value
 * repeats hands that classify as nothing. When the roll is below -luckDeal, a negative value
 * repeats every other hand. Both entry points reseed the source and reset the redeal counter.
 * anotherTry allows at most MaxLuckRedeals repeats, then sets gaveUp_ and the last hand stands.
 * luckRoll is passed by reference so the caller sees the roll used.
 */
#include "dealing.h"

#include <algorithm>

namespace dealora {

namespace {
bool contains(const core::CardCode* begin, const core::CardCode* end, core::CardCode code)
{
    return std::find(begin, end, code) != end;
}
}  // namespace

core::CardCode Dealer::drawCard(bool jokerDeck)
{
    // Without a joker in the deck, a drawn joker code is drawn again.
    core::CardCode c = random_.next(core::CardCount);
    while (!jokerDeck && c == core::JokerCode)
        c = random_.next(core::CardCount);
    return c;
}

// True while the luck test may send the hand back once more.
bool Dealer::anotherTry()
{
    if (redeals_ >= MaxLuckRedeals) {
        gaveUp_ = true;
        return false;
    }
    ++redeals_;
    return true;
}

Hand Dealer::firstDeal(const DealRules& rules, int& luckRoll, const LuckClassifier& classify)
{
    redeals_ = 0;
    gaveUp_ = false;
    random_.reseed();
    // With luckDeal 30, a roll of 12 biases the deal and a roll of 40 leaves it alone.
    luckRoll = random_.next(RollRange);

    Hand hand{};
    hand[0] = drawCard(rules.jokerDeck);
    for (;;) {
        for (int i = 1; i < 5; ++i) {
            core::CardCode c;
            // Drawing repeats until the card differs from the ones already placed.
            do
                c = drawCard(rules.jokerDeck);
            while (contains(hand.data(), hand.data() + i, c));
            hand[i] = c;
        }
        // The roll is not drawn again here: a biased deal repeats until it
        // meets the test.
        bool again = false;
        if (rules.luckDeal > 0 && luckRoll < rules.luckDeal)
            again = classify(hand) == core::HandClass::Nothing;
        else if (rules.luckDeal < 0 && luckRoll < -rules.luckDeal)
            again = classify(hand) != core::HandClass::Nothing;
        // Once the limit is reached, the last hand is returned as it is.
        if (!again || !anotherTry())
            return hand;
    }
}

Hand Dealer::draw(const Hand& dealt, const HeldCards& held, const DealRules& rules, int& luckRoll,
                  const LuckClassifier& classify)
{
    redeals_ = 0;
    gaveUp_ = false;
    random_.reseed();

    // With every card held nothing is replaced, so the luck test is skipped.
    const bool replacesAny = std::find(held.begin(), held.end(), false) != held.end();
    Hand hand = dealt;
    for (;;) {
        for (int i = 0; i < 5; ++i) {
            if (held[i])
                continue;
            core::CardCode c;
            do
                c = drawCard(rules.jokerDeck);
            while (contains(dealt.data(), dealt.data() + 5, c) || contains(hand.data(), hand.data() + i, c));
            hand[i] = c;
        }
        if (!replacesAny)
            return hand;

        bool again = false;
        if (rules.deucesWild) {
            if (rules.luckDeal > 0 && luckRoll < rules.luckDeal)
                again = classify(hand) == core::HandClass::Nothing;
            else if (rules.luckDeal < 0 && luckRoll < -rules.luckDeal)
                again = classify(hand) != core::HandClass::Nothing;
        } else {
            // Outside deuces wild a pair also counts as a failed draw for the favoured player.
            if (rules.luckDeal > 0 && luckRoll < rules.luckDeal) {
                // Each repeat is decided by a fresh roll, so the favour fades.
                luckRoll = random_.next(RollRange);
                const core::HandClass c = classify(hand);
                again = c == core::HandClass::Pair || c == core::HandClass::Nothing;
            }
            // Only a negative luckDeal reaches this; it uses the roll from the first deal.
            if (!again && rules.luckDeal < 0 && luckRoll < -rules.luckDeal)
                again = classify(hand) != core::HandClass::Nothing;
        }
        if (!again || !anotherTry())
            return hand;
    }
}

}  // namespace dealora
