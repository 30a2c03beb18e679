/*
 * Converts between rank and suit letters, their values, two-letter card names and card codes, and
 * keeps a game's picture-name table. Both code-to-name and name-to-code go through a card's
 * position inside its suit block, so they agree for either RankOrder.
 */
#include "cards.h"

#include <stdexcept>

namespace core {

int rankValue(char c)
{
    switch (c) {
    case '1': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
    case 'P': return 15;
    default:
        // Digits 2..9 stand for their own value. The ten is written '1', and any other letter
        // gives 0, which callers treat as no rank.
        return (c >= '2' && c <= '9') ? c - '0' : 0;
    }
}

int suitValue(char c)
{
    switch (c) {
    case 'H': return 1;
    case 'B': return 2;
    case 'V': return 3;
    case 'K': return 4;
    case 'P': return 5;
    default: return 0;
    }
}

bool isRedSuit(int suit) { return suit == 1 || suit == 2; }

char rankLetter(int rank)
{
    // Indexed by rank value, so index 10 holds '1' and index 15 holds 'P'. Indexes 0 and 1 are
    // never read.
    static constexpr char letters[] = "??23456789" "1JQKAP";
    return (rank >= 2 && rank <= 15) ? letters[rank] : '?';
}

char suitLetter(int suit)
{
    static constexpr char letters[] = "?HBVKP";
    return (suit >= 1 && suit <= 5) ? letters[suit] : '?';
}

namespace {
// Rank value of the i-th card (0..12) inside a suit block.
int rankAt(int i, RankOrder order)
{
    if (order == RankOrder::AceFirst)
        return i == 0 ? 14 : i + 1;
    return i + 2;
}
}  // namespace

std::string cardName(CardCode code, RankOrder order)
{
    if (code == JokerCode)
        return "PP";
    if (code < 1 || code > 52)
        throw std::out_of_range("card code");
    // Example: code 14 is in the second block (diamonds) at position 0. That is the ace in
    // AceFirst ("AB") and the two in AceLast ("2B").
    const int suit = (code - 1) / 13 + 1;
    const int rank = rankAt((code - 1) % 13, order);
    return {rankLetter(rank), suitLetter(suit)};
}

CardCode cardCode(int rank, int suit, RankOrder order)
{
    if (rank < 2 || rank > 14 || suit < 1 || suit > 4)
        throw std::out_of_range("card value");
    int i;
    if (order == RankOrder::AceFirst)
        i = rank == 14 ? 0 : rank - 1;
    else
        i = rank - 2;
    return (suit - 1) * 13 + i + 1;
}

std::optional<CardCode> cardOfName(std::string_view name, RankOrder order)
{
    if (name == "PP")
        return JokerCode;
    if (name.size() != 2)
        return std::nullopt;
    const int rank = rankValue(name[0]), suit = suitValue(name[1]);
    // The joker's letters give rank 15 or suit 5, so any name using them other than exactly "PP"
    // is refused here.
    if (rank < 2 || rank > 14 || suit < 1 || suit > 4)
        return std::nullopt;
    return cardCode(rank, suit, order);
}

CardValue cardValueOfName(std::string_view name)
{
    // A one-letter back name such as "R" yields zero rank and suit, which spokenCardValue turns
    // into empty text.
    if (name.size() < 2)
        return {};
    return {rankValue(name[0]), suitValue(name[1])};
}

std::string spokenCardValue(const CardValue& v)
{
    static const char* const ranks[] = {"two", "three", "four", "five", "six",  "seven", "eight",
                                        "nine", "ten",  "jack", "queen", "king", "ace"};
    static const char* const suits[] = {"hearts", "diamonds", "spades", "clubs"};
    if (v.rank == 15 && v.suit == 5)
        return "joker";
    if (v.rank < 2 || v.rank > 14 || v.suit < 1 || v.suit > 4)
        return {};
    return std::string(ranks[v.rank - 2]) + " of " + suits[v.suit - 1];
}

CardPictureTable::CardPictureTable()
{
    static const char* const backs[] = {"R", "R1", "R2", "R3", "R4"};
    for (int i = 0; i < 5; ++i)
        names_[FirstBackIndex + i] = backs[i];
    setPack('2', false);
}

void CardPictureTable::setPack(char setCharacter, bool wildDeuces)
{
    pack_ = setCharacter;
    for (CardCode c = 0; c <= 52; ++c)
        names_[c] = cardName(c, RankOrder::AceFirst) + setCharacter;
    setWildDeuces(wildDeuces);
}

void CardPictureTable::setWildDeuces(bool wild)
{
    // pack_ must already hold the current pack, which is why setPack assigns it first. Turning
    // wild off restores the pack's own deuce names.
    const char set = wild ? '4' : pack_;
    for (int code : DeuceCodes)
        names_[code] = cardName(code, RankOrder::AceFirst) + set;
}

}  // namespace core
