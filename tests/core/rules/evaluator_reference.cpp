#include "evaluator_reference.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace evaltest {

namespace {

using core::CardValue;
using core::WildMode;

// The classes in the order of each variant; the first is the best.
// 'u' (four deuces) is decided before any substitution.
constexpr std::string_view JokerOrder = "prqkhfstd";
constexpr std::string_view DeucesOrder = "ruypqkhfst";

int rankOf(char letter, WildMode mode)
{
    if (mode == WildMode::Joker)
        return static_cast<int>(JokerOrder.find(letter)) + 1;
    return static_cast<int>(DeucesOrder.find(letter)) + 1;
}

struct Natural {
    int rank;
    int suit;
    int pos;
};

// The natural cards of a hand, highest rank first (positions keep their
// order among equal ranks), without touching the heap: the sweeps call the
// reference millions of times.
struct Naturals {
    std::array<Natural, 5> cards{};
    int size = 0;
    const Natural* begin() const { return cards.data(); }
    const Natural* end() const { return cards.data() + size; }
};

bool isWild(const CardValue& c, WildMode mode)
{
    return c.rank == 15 || (mode == WildMode::Deuces && c.rank == 2);
}

// Grade of a concrete hand of five ranks (2..14) and a flag "all one suit",
// as a class letter or 'x'.
char gradeConcrete(std::array<int, 5> ranks, bool oneSuit, int wilds, WildMode mode)
{
    std::sort(ranks.begin(), ranks.end());
    std::array<int, 15> count{};
    for (int r : ranks)
        ++count[r];
    std::array<int, 5> groups{};   // group sizes, biggest first
    int groupCount = 0;
    for (int n : count)
        if (n > 0)
            groups[groupCount++] = n;
    std::sort(groups.rbegin(), groups.rend());

    const bool fiveDifferent = groupCount == 5;
    const bool wheel = ranks == std::array<int, 5>{2, 3, 4, 5, 14};
    const bool straight = fiveDifferent && (ranks[4] - ranks[0] == 4 || (wheel && wilds <= 1));
    const bool royal = oneSuit && ranks == std::array<int, 5>{10, 11, 12, 13, 14};

    if (mode == WildMode::Joker) {
        if (groups[0] == 5) return 'p';
        if (royal) return 'r';
        if (oneSuit && straight) return 'q';
        if (groups[0] == 4) return 'k';
        if (groups[0] == 3 && groups[1] == 2) return 'h';
        if (oneSuit) return 'f';
        if (straight) return 's';
        if (groups[0] == 3) return 't';
        if (groups[0] == 2 && groups[1] == 2) return 'd';
        return 'x';
    }
    if (royal) return wilds == 0 ? 'r' : 'y';
    if (groups[0] == 5) return 'p';
    if (oneSuit && straight) return 'q';
    if (groups[0] == 4) return 'k';
    if (groups[0] == 3 && groups[1] == 2) return 'h';
    if (oneSuit) return 'f';
    if (straight) return 's';
    if (groups[0] == 3) return 't';
    return 'x';
}

// Gives the wild cards from position `next` on every rank from `lowest`
// up, each at least the rank of the one before: a grade depends only on the
// ranks, not on which wild card holds which, so every different concrete
// hand is graded once. Keeps the best index in `order` found.
void tryWildRanks(std::array<int, 5>& concrete, std::size_t next, int lowest, bool oneSuit, int wilds,
                  WildMode mode, std::string_view order, std::size_t& best)
{
    if (next == 5) {
        const char grade = gradeConcrete(concrete, oneSuit, wilds, mode);
        if (grade != 'x')
            best = std::min(best, order.find(grade));
        return;
    }
    for (int rank = lowest; rank <= 14; ++rank) {
        concrete[next] = rank;
        tryWildRanks(concrete, next + 1, rank, oneSuit, wilds, mode, order, best);
    }
}

// Best class over every way of giving the wild cards a rank.
char bestClass(const Naturals& naturals, int wilds, WildMode mode)
{
    if (mode == WildMode::Deuces && wilds == 4)
        return 'u';
    const std::string_view order = mode == WildMode::Joker ? JokerOrder : DeucesOrder;
    bool oneSuit = true;
    for (const Natural& n : naturals)
        oneSuit = oneSuit && n.suit == naturals.cards[0].suit;

    std::array<int, 5> concrete{};
    for (int i = 0; i < naturals.size; ++i)
        concrete[i] = naturals.cards[i].rank;

    std::size_t best = order.size();   // index in order; order.size() = nothing
    tryWildRanks(concrete, static_cast<std::size_t>(naturals.size), 2, oneSuit, wilds, mode, order, best);
    return best < order.size() ? order[best] : 'x';
}

}  // namespace

Reference referenceEvaluate(const std::array<CardValue, 5>& cards, WildMode mode)
{
    Reference ref;
    Naturals naturals;
    unsigned wildPositions = 0;
    for (int i = 0; i < 5; ++i) {
        if (isWild(cards[i], mode))
            wildPositions |= 1u << i;
        else
            naturals.cards[naturals.size++] = {cards[i].rank, cards[i].suit, i};
    }
    const int wilds = 5 - naturals.size;
    // Highest rank first; an insertion sort keeps equal ranks in order.
    for (int i = 1; i < naturals.size; ++i)
        for (int j = i; j > 0 && naturals.cards[j - 1].rank < naturals.cards[j].rank; --j)
            std::swap(naturals.cards[j - 1], naturals.cards[j]);
    // The natural cards of each rank: how many, and their positions.
    std::array<int, 16> rankCount{};
    std::array<unsigned, 16> rankPositions{};
    for (const Natural& n : naturals) {
        ++rankCount[n.rank];
        rankPositions[n.rank] |= 1u << n.pos;
    }

    ref.letter = bestClass(naturals, wilds, mode);
    if (ref.letter != 'x') {
        ref.rank = rankOf(ref.letter, mode);
        switch (ref.letter) {
        case 'k':
        case 't': {
            // The biggest group of naturals (the higher rank on a tie) and the
            // wild cards.
            int group = 0;
            for (int r = 14; r >= 2; --r)
                if (rankCount[r] > rankCount[group])
                    group = r;
            ref.marks = rankPositions[group] | wildPositions;
            break;
        }
        case 'd':
            for (int r = 2; r <= 14; ++r)
                if (rankCount[r] == 2)
                    ref.marks |= rankPositions[r];
            break;
        default:
            ref.marks = 0x1F;
        }
        return ref;
    }

    // Draws. Four cards of one natural suit?
    for (int suit = 1; suit <= 4; ++suit) {
        int same = 0;
        unsigned positions = 0;
        for (const Natural& n : naturals)
            if (n.suit == suit) {
                ++same;
                positions |= 1u << n.pos;
            }
        if (same == 4) {
            ref.draw = 'm';
            ref.drawMarks = positions;
        }
    }
    if (!ref.draw) {
        // Five different ranks, wild cards as 15, ace 14.
        std::array<std::pair<int, int>, 5> valued;   // (rank, position)
        for (int i = 0; i < 5; ++i)
            valued[i] = {isWild(cards[i], mode) ? 15 : cards[i].rank, i};
        std::sort(valued.begin(), valued.end());
        bool different = true;
        for (int i = 1; i < 5; ++i)
            different = different && valued[i].first != valued[i - 1].first;
        if (different) {
            int from = -1;
            if (valued[3].first - valued[0].first == 3)
                from = 0;
            else if (valued[4].first - valued[1].first == 3)
                from = 1;
            if (from >= 0) {
                ref.draw = 'l';
                for (int i = from; i < from + 4; ++i)
                    ref.drawMarks |= 1u << valued[i].second;
            }
        }
    }

    // Pair step.
    if (wilds >= 1) {
        ref.pair = true;
        const int top = naturals.cards[0].rank;
        ref.pairMarks = rankPositions[top] | wildPositions;
        ref.highPairs = top > 10 ? 1 : 0;
    } else {
        for (int r = 2; r <= 14; ++r) {
            if (rankCount[r] == 2) {
                ref.pair = true;
                ref.pairMarks |= rankPositions[r];
                if (r > 10)
                    ++ref.highPairs;
            }
        }
    }
    return ref;
}

}  // namespace evaltest
