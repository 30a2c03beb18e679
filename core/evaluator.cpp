#include "evaluator.h"

#include <bit>
#include <cstdint>

// The evaluator is called for every luck re-deal and for twelve lines per
// gridora scoring, so it is written to be cheap: one pass over the five cards
// builds a bit mask of the natural ranks, a nibble counter per rank and per
// suit, and everything else is bit arithmetic on those. Nothing allocates.
//
// Card marks are kept as a five-bit mask (bit i = position i) until the end.

namespace core {

namespace {

constexpr unsigned AllFive = 0x1F;
constexpr unsigned RoyalRanks = 0x7C00;    // bits 10..14: ten to ace
constexpr unsigned AceBit = 1u << 14;
constexpr int WildRank = 15;
constexpr int WildSuit = 5;

// CombinationRank per class, in the order of each variant's paytable.
namespace jokerRank {
constexpr int p = 1, r = 2, q = 3, k = 4, h = 5, f = 6, s = 7, t = 8, d = 9;
}
namespace deucesRank {
constexpr int r = 1, u = 2, y = 3, p = 4, q = 5, k = 6, h = 7, f = 8, s = 9, t = 10;
}

// Jack or Better pays a high pair with the two-pairs row.
constexpr int JacksOrBetterRank = 9;

// Everything the rules look at, gathered in one pass.
struct Facts {
    int value[5];           // rank per position, wild cards 15
    unsigned wildMask;      // positions of the wild cards
    unsigned rankMask;      // bit r set for every natural rank r
    std::uint64_t rankCounts;  // nibble r = number of naturals of rank r
    unsigned suitMask;      // bit s set for every natural suit s
    std::uint32_t suitCounts;  // nibble s = number of cards of suit s (wild = 5)
    int suitOf[5];          // suit per position, wild cards 5
    int wilds;              // W
    int naturals;           // 5 - W
    int distinct;           // number of different natural ranks
    int low;                // lowest natural rank (ace high)
    int high;               // highest natural rank (ace high)
    int largest;            // G1
    int second;             // G2
    bool suited;
    bool fitsHigh;          // naturals fit a window, ace high
    bool fitsLow;           // ... with the ace counted as 1 (not yet limited by W)
};

// True when the natural ranks in mask (all different) span at most five ranks.
inline bool spanAtMostFive(unsigned mask)
{
    if (mask == 0)
        return true;
    const int lo = std::countr_zero(mask);
    const int hi = 31 - std::countl_zero(mask);
    return hi - lo <= 4;
}

// Reads the cards; false when one of them is not a card at all.
inline bool gather(const std::array<CardValue, 5>& cards, bool deuces, Facts& f)
{
    unsigned bad = 0;
    unsigned wildMask = 0, rankMask = 0, suitMask = 0;
    std::uint64_t rankCounts = 0;
    std::uint32_t suitCounts = 0;
    for (int i = 0; i < 5; ++i) {
        const int r = cards[i].rank;
        const int s = cards[i].suit;
        bad |= static_cast<unsigned>(r - 2) > 13u;
        bad |= static_cast<unsigned>(s - 1) > 4u;
        const unsigned rr = static_cast<unsigned>(r) & 15u;
        const unsigned ss = static_cast<unsigned>(s) & 7u;
        const unsigned wild = (rr == WildRank) | (deuces & (rr == 2));
        const unsigned natural = wild ^ 1u;
        wildMask |= wild << i;
        rankMask |= natural << rr;
        rankCounts += static_cast<std::uint64_t>(natural) << (4 * rr);
        suitMask |= natural << ss;
        const unsigned effectiveSuit = wild ? WildSuit : ss;
        suitCounts += 1u << (4 * effectiveSuit);
        f.value[i] = wild ? WildRank : static_cast<int>(rr);
        f.suitOf[i] = static_cast<int>(effectiveSuit);
    }
    if (bad)
        return false;

    f.wildMask = wildMask;
    f.rankMask = rankMask;
    f.rankCounts = rankCounts;
    f.suitMask = suitMask;
    f.suitCounts = suitCounts;
    f.wilds = std::popcount(wildMask);
    f.naturals = 5 - f.wilds;
    f.distinct = std::popcount(rankMask);
    f.low = rankMask ? std::countr_zero(rankMask) : 0;
    f.high = rankMask ? 31 - std::countl_zero(rankMask) : 0;

    int largest = 0;
    for (int i = 0; i < 5; ++i) {
        const int count = static_cast<int>((rankCounts >> (4 * f.value[i])) & 15u);
        largest = count > largest ? count : largest;
    }
    f.largest = largest;
    // The naturals outside the largest group fall into distinct - 1 groups;
    // with at most five cards the biggest of them is what is left over once
    // every other group has its one card.
    f.second = f.distinct >= 2 ? (f.naturals - largest) - (f.distinct - 2) : 0;

    f.suited = (suitMask & (suitMask - 1)) == 0;
    const bool allDifferent = f.distinct == f.naturals;
    f.fitsHigh = allDifferent && spanAtMostFive(rankMask);
    f.fitsLow = allDifferent && (rankMask & AceBit) && spanAtMostFive((rankMask & ~AceBit) | 2u);
    return true;
}

// The cards of the largest natural rank group plus the wild cards. When the
// largest group is a single card (a lone wild card beside unpaired naturals,
// or two or three deuces beside different naturals) that is the highest natural.
inline unsigned groupMarks(const Facts& f)
{
    unsigned marks = f.wildMask;
    for (int i = 0; i < 5; ++i) {
        const int count = static_cast<int>((f.rankCounts >> (4 * f.value[i])) & 15u);
        const bool inGroup = count == f.largest && (f.largest > 1 || f.value[i] == f.high);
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
    // Nibble bit 2 set means four (or more) cards of that suit; suit 5, the
    // wild cards, never counts.
    const std::uint32_t fours = (f.suitCounts >> 2) & 0x11110u;
    if (fours) {
        const int suit = std::countr_zero(fours) / 4;
        marks = 0;
        for (int i = 0; i < 5; ++i)
            marks |= static_cast<unsigned>(f.suitOf[i] == suit) << i;
        return Draw::Suit;
    }
    if (f.wilds <= 1 && f.distinct == f.naturals) {
        const unsigned values = f.rankMask | (f.wilds ? 1u << WildRank : 0u);
        const int lo = std::countr_zero(values);
        const int hi = 31 - std::countl_zero(values);
        int start;
        if (((values >> lo) & 15u) == 15u)
            start = lo;
        else if (((values >> (hi - 3)) & 15u) == 15u)
            start = hi - 3;
        else
            return Draw::None;
        marks = 0;
        for (int i = 0; i < 5; ++i)
            marks |= static_cast<unsigned>(static_cast<unsigned>(f.value[i] - start) < 4u) << i;
        return Draw::Sequence;
    }
    return Draw::None;
}

// Number of high pairs for the report: the wild card with a natural above
// ten, and every pair of naturals above ten.
inline int highPairs(const Facts& f)
{
    // Nibble bit 1 of ranks 11..14 (nibbles start at bit 44): a count of 2.
    const int naturalPairs = std::popcount(static_cast<unsigned>((f.rankCounts >> 45) & 0x1111u));
    return naturalPairs + static_cast<int>(f.wilds >= 1 && f.high > 10);
}

inline void writeMarks(EvalState& state, unsigned marks)
{
    for (int i = 0; i < 5; ++i)
        state.CardMarks[i] = (marks >> i) & 1u;
}

inline void recognised(EvalState& state, char letter, int rank, unsigned marks)
{
    state.Combination = letter;
    state.CombinationRank = rank;
    state.CombinationFound = true;
    writeMarks(state, marks);
}

// Classes with the joker wild, in rule order. False when none holds.
inline bool classifyJoker(const Facts& f, EvalState& state)
{
    using namespace jokerRank;
    const int W = f.wilds;
    if (W == 1 && f.largest == 4)
        recognised(state, 'p', p, AllFive);
    else if (f.suited && f.fitsHigh && f.low >= 10)
        recognised(state, 'r', r, AllFive);
    else if (f.suited && (f.fitsHigh || (W <= 1 && f.fitsLow)))
        recognised(state, 'q', q, AllFive);
    else if (f.largest + W == 4)
        recognised(state, 'k', k, groupMarks(f));
    else if ((f.largest == 3 && f.second == 2) || (W == 1 && f.largest == 2 && f.second == 2))
        recognised(state, 'h', h, AllFive);
    else if (f.suited)
        recognised(state, 'f', jokerRank::f, AllFive);
    else if (f.fitsHigh || (W <= 1 && f.fitsLow))
        recognised(state, 's', s, AllFive);
    else if (f.largest + W == 3)
        recognised(state, 't', t, groupMarks(f));
    else if (W == 0 && f.largest == 2 && f.second == 2)
        recognised(state, 'd', d, groupMarks(f));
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
    if (W == 0 && f.suited && f.rankMask == RoyalRanks)
        recognised(state, 'r', r, AllFive);
    else if (W == 4)
        recognised(state, 'u', u, AllFive);
    else if (W >= 1 && W <= 3 && f.suited && f.fitsHigh && f.low >= 10)
        recognised(state, 'y', y, AllFive);
    else if (f.largest + W == 5)
        recognised(state, 'p', p, AllFive);
    else if (f.suited && fits)
        recognised(state, 'q', q, AllFive);
    else if (f.largest + W == 4)
        recognised(state, 'k', k, groupMarks(f));
    else if ((f.largest == 3 && f.second == 2) || (W == 1 && f.largest == 2 && f.second == 2))
        recognised(state, 'h', h, AllFive);
    else if (f.suited)
        recognised(state, 'f', deucesRank::f, AllFive);
    else if (fits)
        recognised(state, 's', s, AllFive);
    else if (f.largest + W == 3)
        recognised(state, 't', t, groupMarks(f));
    else
        return false;
    return true;
}

}  // namespace

void evaluateHand(const std::array<CardValue, 5>& cards, WildMode mode, bool holdPhase,
                  EvalForm form, EvalState& state)
{
    state.Combination = 'x';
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
                state.Combination = draw == Draw::Suit ? 'm' : 'l';
            return;
        }
    }

    // Pair step: a lone wild card, or a pair of naturals (two in deuces wild).
    if (f.wilds == 0 && f.largest < 2)
        return;
    writeMarks(state, groupMarks(f));
    const int high = highPairs(f);
    if (form == EvalForm::JacksOrBetterFinal) {
        state.Combination = 'w';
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
    state.Combination = form == EvalForm::DeucesLuck ? 'x' : 'w';
    state.BonusPairCount += high;
    if (high > 0)
        state.JacksFlag = true;
}

}  // namespace core
