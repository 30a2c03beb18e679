#include "evaluator.h"

#include <bit>
#include <cstdint>

// The evaluator runs for every luck re-deal and for twelve lines per gridora
// scoring, so it is written to be cheap. One pass over the five cards adds up
// two counters from a small table: a nibble per natural rank (how many cards
// of that rank) and a nibble per suit (wild cards in nibble 5, so that nibble
// is the number of wild cards). Every rule is then bit arithmetic on those two
// words; the positions are looked at again only to mark cards. Nothing
// allocates and nothing depends on the size of the deck.
//
// "Nibble masks" below have bit 4*r set for rank r (or suit s); marks are a
// five-bit mask, bit i for position i, until they are copied out.

namespace core {

namespace {

constexpr std::uint64_t Ones = 0x1111111111111111ull;   // bit 0 of every nibble
constexpr unsigned AllFive = 0x1F;
constexpr int WildRank = 15;
constexpr int WildSuit = 5;

constexpr std::uint64_t nibble(int n) { return std::uint64_t{1} << (4 * n); }
constexpr std::uint64_t RoyalRanks = nibble(10) | nibble(11) | nibble(12) | nibble(13) | nibble(14);
constexpr std::uint64_t AceNibble = nibble(14);
constexpr std::uint64_t LowAceNibble = nibble(1);
constexpr std::uint64_t FourInARow = 0x1111;   // four neighbouring nibbles

// CombinationRank per class, in the order of each variant's paytable.
namespace jokerRank {
constexpr int p = 1, r = 2, q = 3, k = 4, h = 5, f = 6, s = 7, t = 8, d = 9;
}
namespace deucesRank {
constexpr int r = 1, u = 2, y = 3, p = 4, q = 5, k = 6, h = 7, f = 8, s = 9, t = 10;
}

// Jack or Better pays a high pair with the two-pairs row.
constexpr int JacksOrBetterRank = 9;

// Sum of the nibbles of x, when that sum is at most 15.
constexpr int nibbleSum(std::uint64_t x) { return static_cast<int>((x * Ones) >> 60); }

// The nibbles of counts that are not zero (counts stay below 8).
constexpr std::uint64_t nonZero(std::uint64_t counts) { return (counts | (counts >> 1) | (counts >> 2)) & Ones; }

inline int lowestNibble(std::uint64_t mask) { return std::countr_zero(mask) / 4; }
inline int highestNibble(std::uint64_t mask) { return (63 - std::countl_zero(mask)) / 4; }

// True when the ranks in a nibble mask span at most five ranks.
inline bool spanAtMostFive(std::uint64_t mask)
{
    return mask == 0 || highestNibble(mask) - lowestNibble(mask) <= 4;
}

// What one card adds to the counters, by mode, rank value and suit value.
struct CardBits {
    std::uint64_t rankCount = 0;   // a natural: nibble(rank)
    std::uint32_t suitCount = 0;   // nibble(suit); a wild card nibble(5)
    std::uint8_t value = 0;        // rank, 15 for a wild card
    std::uint8_t notACard = 0;     // 1 when rank or suit is not a card's
};

constexpr CardBits cardBits(bool deuces, int rank, int suit)
{
    CardBits b;
    if (rank < 2 || rank > 15 || suit < 1 || suit > 5) {
        b.notACard = 1;
        return b;
    }
    if (rank == WildRank || (deuces && rank == 2)) {
        b.suitCount = static_cast<std::uint32_t>(nibble(WildSuit));
        b.value = WildRank;
        return b;
    }
    b.rankCount = nibble(rank);
    b.suitCount = static_cast<std::uint32_t>(nibble(suit));
    b.value = static_cast<std::uint8_t>(rank);
    return b;
}

// [deuces][rank & 15][suit & 15]; values outside 0..15 are caught separately.
constexpr auto CardTable = [] {
    std::array<std::array<std::array<CardBits, 16>, 16>, 2> table{};
    for (int mode = 0; mode < 2; ++mode)
        for (int rank = 0; rank < 16; ++rank)
            for (int suit = 0; suit < 16; ++suit)
                table[mode][rank][suit] = cardBits(mode == 1, rank, suit);
    return table;
}();

// Everything the rules look at.
struct Facts {
    const CardBits* card[5];   // per position
    std::uint64_t rankCounts;  // nibble r: naturals of rank r
    std::uint64_t ranks;       // nibble mask of the natural ranks
    std::uint32_t suitCounts;  // nibble s: cards of suit s, nibble 5 the wild cards
    int wilds;                 // W
    int naturals;              // 5 - W
    int distinct;              // different natural ranks
    int low;                   // lowest natural rank (ace high)
    int high;                  // highest natural rank (ace high)
    int largest;               // G1
    int second;                // G2
    bool suited;
    bool fitsHigh;             // naturals fit a window, ace high
    bool fitsLow;              // ... the ace counted as 1 (W not yet looked at)
};

// Reads the cards; false when one of them is not a card at all.
inline bool gather(const std::array<CardValue, 5>& cards, bool deuces, Facts& f)
{
    const auto& table = CardTable[deuces ? 1 : 0];
    unsigned outOfRange = 0, notACard = 0;
    std::uint64_t rankCounts = 0;
    std::uint32_t suitCounts = 0;
    for (int i = 0; i < 5; ++i) {
        const unsigned r = static_cast<unsigned>(cards[i].rank);
        const unsigned s = static_cast<unsigned>(cards[i].suit);
        outOfRange |= r | s;
        const CardBits& b = table[r & 15u][s & 15u];
        rankCounts += b.rankCount;
        suitCounts += b.suitCount;
        notACard |= b.notACard;
        f.card[i] = &b;
    }
    if ((outOfRange > 15u) | notACard)
        return false;

    const std::uint64_t ranks = nonZero(rankCounts);
    f.rankCounts = rankCounts;
    f.ranks = ranks;
    f.suitCounts = suitCounts;
    f.wilds = static_cast<int>((suitCounts >> (4 * WildSuit)) & 15u);
    f.naturals = 5 - f.wilds;
    f.distinct = nibbleSum(ranks);
    f.low = ranks ? lowestNibble(ranks) : 0;
    f.high = ranks ? highestNibble(ranks) : 0;

    // Largest group: nibble bit 2 set is four, bits 0 and 1 set is three,
    // bit 1 alone is two.
    int largest;
    if (rankCounts & (Ones << 2))
        largest = 4;
    else if (rankCounts & (rankCounts >> 1) & Ones)
        largest = 3;
    else if (rankCounts & (Ones << 1))
        largest = 2;
    else
        largest = ranks ? 1 : 0;
    f.largest = largest;
    // The naturals outside the largest group fall into distinct - 1 groups;
    // with at most five cards the biggest of them is what is left once every
    // other group has its one card.
    f.second = f.distinct >= 2 ? (f.naturals - largest) - (f.distinct - 2) : 0;

    // Suited: at most one of the suits 1..4 is present.
    const std::uint32_t suits = static_cast<std::uint32_t>(nonZero(suitCounts)) & 0x11110u;
    f.suited = (suits & (suits - 1)) == 0;

    const bool allDifferent = f.distinct == f.naturals;
    f.fitsHigh = allDifferent && spanAtMostFive(ranks);
    f.fitsLow = allDifferent && (ranks & AceNibble) && spanAtMostFive((ranks & ~AceNibble) | LowAceNibble);
    return true;
}

// The cards of the largest natural rank group plus the wild cards. When the
// largest group is a single card (a lone wild card beside unpaired naturals,
// or two or three deuces beside different naturals) that is the highest natural.
inline unsigned groupMarks(const Facts& f)
{
    unsigned marks = 0;
    for (int i = 0; i < 5; ++i) {
        const int value = f.card[i]->value;
        const int count = static_cast<int>((f.rankCounts >> (4 * value)) & 15u);
        // Plain & and | : no branches in the loop.
        const bool inGroup = (value == WildRank) |
                             ((count == f.largest) & ((f.largest > 1) | (value == f.high)));
        marks |= static_cast<unsigned>(inGroup) << i;
    }
    return marks;
}

enum class Draw { None, Suit, Sequence };

// Four-card draws of the hold phase. The suit draw is tried first; the
// sequence draw needs five different ranks (ace 14, wild 15) with the lowest
// four or the highest four consecutive.
inline Draw findDraw(const Facts& f, unsigned& marks)
{
    // Nibble bit 2 set: four cards of that suit. Suit 5, the wild cards,
    // never makes a suit draw.
    const std::uint32_t fours = (f.suitCounts >> 2) & 0x11110u;
    if (fours) {
        const std::uint32_t suit = fours;   // nibble(s) of the drawing suit
        marks = 0;
        for (int i = 0; i < 5; ++i)
            marks |= static_cast<unsigned>(f.card[i]->suitCount == suit) << i;
        return Draw::Suit;
    }
    if (f.wilds <= 1 && f.distinct == f.naturals) {
        const std::uint64_t values = f.ranks | (f.wilds ? nibble(WildRank) : 0);
        const int lo = lowestNibble(values);
        const int hi = highestNibble(values);
        int start;
        if (((values >> (4 * lo)) & FourInARow) == FourInARow)
            start = lo;
        else if (((values >> (4 * (hi - 3))) & FourInARow) == FourInARow)
            start = hi - 3;
        else
            return Draw::None;
        marks = 0;
        for (int i = 0; i < 5; ++i)
            marks |= static_cast<unsigned>(static_cast<unsigned>(f.card[i]->value - start) < 4u) << i;
        return Draw::Sequence;
    }
    return Draw::None;
}

// Number of high pairs for the report: the wild card with a natural above
// ten, and every pair of naturals above ten.
inline int highPairs(const Facts& f)
{
    // Nibble bit 1 of ranks 11..14 (nibble 11 starts at bit 44): a pair.
    const int naturalPairs = nibbleSum((f.rankCounts >> 45) & FourInARow);
    return naturalPairs + static_cast<int>(f.wilds >= 1 && f.high > 10);
}

// The marks of every five-bit mask, ready to copy.
constexpr auto MarkTable = [] {
    std::array<std::array<bool, 5>, 32> table{};
    for (unsigned m = 0; m < 32; ++m)
        for (int i = 0; i < 5; ++i)
            table[m][i] = (m >> i) & 1u;
    return table;
}();

inline void writeMarks(EvalState& state, unsigned marks)
{
    state.CardMarks = MarkTable[marks & AllFive];
}

inline void recognised(EvalState& state, HandClass handClass, int rank, unsigned marks)
{
    state.Combination = handClass;
    state.CombinationRank = rank;
    state.CombinationFound = true;
    writeMarks(state, marks);
}

// Classes with the joker wild, in rule order. False when none holds.
inline bool classifyJoker(const Facts& f, EvalState& state)
{
    using namespace jokerRank;
    const int W = f.wilds;
    const bool fits = f.fitsHigh || (W <= 1 && f.fitsLow);
    if (W == 1 && f.largest == 4)
        recognised(state, HandClass::FiveOfAKind, p, AllFive);
    else if (f.suited && f.fitsHigh && f.low >= 10)
        recognised(state, HandClass::RoyalFlush, r, AllFive);
    else if (f.suited && fits)
        recognised(state, HandClass::StraightFlush, q, AllFive);
    else if (f.largest + W == 4)
        recognised(state, HandClass::FourOfAKind, k, groupMarks(f));
    else if ((f.largest == 3 && f.second == 2) || (W == 1 && f.largest == 2 && f.second == 2))
        recognised(state, HandClass::FullHouse, h, AllFive);
    else if (f.suited)
        recognised(state, HandClass::Flush, jokerRank::f, AllFive);
    else if (fits)
        recognised(state, HandClass::Straight, s, AllFive);
    else if (f.largest + W == 3)
        recognised(state, HandClass::ThreeOfAKind, t, groupMarks(f));
    else if (W == 0 && f.largest == 2 && f.second == 2)
        recognised(state, HandClass::TwoPairs, d, groupMarks(f));
    else
        return false;
    return true;
}

// Classes with the deuces wild, in rule order. False when none holds.
inline bool classifyDeuces(const Facts& f, EvalState& state)
{
    using namespace deucesRank;
    const int W = f.wilds;
    const bool fits = f.fitsHigh || (W <= 1 && f.fitsLow);
    if (W == 0 && f.suited && f.ranks == RoyalRanks)
        recognised(state, HandClass::RoyalFlush, r, AllFive);
    else if (W == 4)
        recognised(state, HandClass::FourDeuces, u, AllFive);
    else if (W >= 1 && W <= 3 && f.suited && f.fitsHigh && f.low >= 10)
        recognised(state, HandClass::WildRoyalFlush, y, AllFive);
    else if (f.largest + W == 5)
        recognised(state, HandClass::FiveOfAKind, p, AllFive);
    else if (f.suited && fits)
        recognised(state, HandClass::StraightFlush, q, AllFive);
    else if (f.largest + W == 4)
        recognised(state, HandClass::FourOfAKind, k, groupMarks(f));
    else if ((f.largest == 3 && f.second == 2) || (W == 1 && f.largest == 2 && f.second == 2))
        recognised(state, HandClass::FullHouse, h, AllFive);
    else if (f.suited)
        recognised(state, HandClass::Flush, deucesRank::f, AllFive);
    else if (fits)
        recognised(state, HandClass::Straight, s, AllFive);
    else if (f.largest + W == 3)
        recognised(state, HandClass::ThreeOfAKind, t, groupMarks(f));
    else
        return false;
    return true;
}

}  // namespace

void evaluateHand(const std::array<CardValue, 5>& cards, WildMode mode, bool holdPhase,
                  EvalForm form, EvalState& state)
{
    state.Combination = HandClass::Nothing;
    state.CombinationFound = false;
    state.CardMarks = {};

    const bool deuces = mode == WildMode::Deuces;
    Facts f;
    if (!gather(cards, deuces, f))
        return;   // not five real cards: nothing is recognised

    if (deuces ? classifyDeuces(f, state) : classifyJoker(f, state))
        return;

    if (holdPhase) {
        unsigned marks = 0;
        const Draw draw = findDraw(f, marks);
        if (draw != Draw::None) {
            state.CombinationFound = true;
            writeMarks(state, marks);
            if (form == EvalForm::Gridora)
                state.Combination = draw == Draw::Suit ? HandClass::SuitDraw : HandClass::SequenceDraw;
            return;
        }
    }

    // Pair step: a lone wild card, or a pair of naturals (two in deuces wild).
    if (f.wilds == 0 && f.largest < 2)
        return;
    writeMarks(state, groupMarks(f));
    const int high = highPairs(f);
    if (form == EvalForm::JacksOrBetterFinal) {
        state.Combination = HandClass::Pair;
        if (high > 0) {
            state.CombinationFound = true;
            state.CombinationRank = JacksOrBetterRank;
            state.JacksOrBetterWin = true;
            state.JacksFlag = true;
        } else {
            state.BonusPairCount += 1;
        }
        return;
    }
    state.Combination = form == EvalForm::DeucesLuck ? HandClass::Nothing : HandClass::Pair;
    state.BonusPairCount += high;
    if (high > 0)
        state.JacksFlag = true;
}

}  // namespace core
