#pragma once
// Card identities and picture names.
//
// A card is an integer 0..52: 0 is the joker, 1..52 are four blocks of
// thirteen in the suit order hearts, diamonds, spades, clubs. The order of the
// ranks inside a block differs between games (see RankOrder). Indexes above
// 52 in a picture table are not cards: 53..57 are card backs, and a game may
// keep more pictures after them.
//
// The rank and suit of a card are always read from the first two letters of
// its picture name, so a picture table is also the source of rank and suit.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using CardCode = int;

constexpr CardCode JokerCode = 0;
constexpr int CardCount = 53;          // joker + 52
constexpr int FirstBackIndex = 53;     // first card back in a picture table

// Rank letters: "2".."9", "1" for the ten, "J", "Q", "K", "A", "P" (joker).
// RankValue: 2..14, joker 15; 0 for a letter that is not a rank.
int rankValue(char rankLetter);
// Suit letters: "H" hearts 1, "B" diamonds 2, "V" spades 3, "K" clubs 4,
// "P" joker 5; 0 for a letter that is not a suit.
int suitValue(char suitLetter);
// Hearts and diamonds are red.
bool isRedSuit(int suitValue);

char rankLetter(int rankValue);   // inverse of rankValue (2..15)
char suitLetter(int suitValue);   // inverse of suitValue (1..5)

// Where the ace stands inside a suit block.
enum class RankOrder {
    AceFirst,   // A,2..10,J,Q,K  (ace of hearts = 1)
    AceLast     // 2..10,J,Q,K,A  (ace of hearts = 13)
};

// Two-letter name ("AH", "1B", "PP") of a card code 0..52 in the given order.
std::string cardName(CardCode code, RankOrder order);
// Code of the card with this rank value (2..14) and suit value (1..4).
CardCode cardCode(int rankValue, int suitValue, RankOrder order);
// Code of the card of a two-letter name ("AH", "1B", "PP" the joker), as
// cardName writes it; nothing for any other text.
std::optional<CardCode> cardOfName(std::string_view name, RankOrder order);

// Rank and suit values as read from a picture name's first two letters.
struct CardValue {
    int rank = 0;   // 2..15
    int suit = 0;   // 1..5
};
CardValue cardValueOfName(std::string_view pictureName);
// A card as words, for a screen reader: "queen of hearts", "ten of
// diamonds", "joker"; empty for what is no card (a back).
std::string spokenCardValue(const CardValue& value);

// The picture-name table of a game whose card faces can come from another
// pack and whose deuces can be shown wild: 58 entries.
//   0      joker "PP" + set character
//   1..52  rank letter + suit letter + set character ("AH2", "1B2", "KK2")
//   53..57 card backs "R", "R1", "R2", "R3", "R4" (never change)
// Set characters: '2' the internal pack, '0' the other pack (a card-pack
// library), '4' the four deuces shown as wild cards ("2H4", "2B4", "2V4", "2K4").
class CardPictureTable {
public:
    static constexpr int Size = 58;
    static constexpr std::array<int, 4> DeuceCodes{2, 15, 28, 41};

    CardPictureTable();   // internal pack, plain deuces

    const std::string& operator[](int index) const { return names_.at(index); }
    const std::string& name(int index) const { return names_.at(index); }
    CardValue value(int index) const { return cardValueOfName(names_.at(index)); }

    // Rewrite entries 0..52 for a pack ('2' internal, '0' other pack); the
    // four deuces get their wild "4" name when wildDeuces is true.
    void setPack(char setCharacter, bool wildDeuces);
    // Entries 2, 15, 28, 41 only: wild "4" names, or the plain names of the
    // pack in use.
    void setWildDeuces(bool wild);
    char packCharacter() const { return pack_; }

private:
    std::array<std::string, Size> names_;
    char pack_ = '2';
};

}  // namespace core
