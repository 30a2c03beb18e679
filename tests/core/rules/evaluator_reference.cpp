#include "evaluator_reference.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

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

// Best class over every way of giving the wild cards a rank.
char bestClass(const std::vector<Natural>& naturals, int wilds, WildMode mode)
{
    if (mode == WildMode::Deuces && wilds == 4)
        return 'u';
    const std::string_view order = mode == WildMode::Joker ? JokerOrder : DeucesOrder;
    bool oneSuit = true;
    for (const Natural& n : naturals)
        oneSuit = oneSuit && n.suit == naturals.front().suit;

    std::array<int, 5> concrete{};
    for (std::size_t i = 0; i < naturals.size(); ++i)
        concrete[i] = naturals[i].rank;
    const std::size_t firstWild = naturals.size();
    for (std::size_t i = firstWild; i < 5; ++i)
        concrete[i] = 2;

    std::size_t best = order.size();   // index in order; order.size() = nothing
    while (true) {
        const char grade = gradeConcrete(concrete, oneSuit, wilds, mode);
        if (grade != 'x')
            best = std::min(best, order.find(grade));
        // Next assignment of ranks 2..14 to the wild cards (an odometer).
        std::size_t i = firstWild;
        while (i < 5 && concrete[i] == 14) {
            concrete[i] = 2;
            ++i;
        }
        if (i == 5)
            break;
        ++concrete[i];
    }
    return best < order.size() ? order[best] : 'x';
}

unsigned positionsOf(const std::vector<Natural>& cards)
{
    unsigned marks = 0;
    for (const Natural& n : cards)
        marks |= 1u << n.pos;
    return marks;
}

}  // namespace

Reference referenceEvaluate(const std::array<CardValue, 5>& cards, WildMode mode)
{
    Reference ref;
    std::vector<Natural> naturals;
    unsigned wildPositions = 0;
    for (int i = 0; i < 5; ++i) {
        if (isWild(cards[i], mode))
            wildPositions |= 1u << i;
        else
            naturals.push_back({cards[i].rank, cards[i].suit, i});
    }
    const int wilds = 5 - static_cast<int>(naturals.size());
    // Highest rank first.
    std::stable_sort(naturals.begin(), naturals.end(),
                     [](const Natural& a, const Natural& b) { return a.rank > b.rank; });
    std::map<int, std::vector<Natural>> byRank;
    for (const Natural& n : naturals)
        byRank[n.rank].push_back(n);

    ref.letter = bestClass(naturals, wilds, mode);
    if (ref.letter != 'x') {
        ref.rank = rankOf(ref.letter, mode);
        switch (ref.letter) {
        case 'k':
        case 't': {
            // The biggest group of naturals (the higher rank on a tie) and the
            // wild cards.
            const std::vector<Natural>* group = nullptr;
            for (auto it = byRank.rbegin(); it != byRank.rend(); ++it)
                if (!group || it->second.size() > group->size())
                    group = &it->second;
            ref.marks = positionsOf(*group) | wildPositions;
            break;
        }
        case 'd':
            for (const auto& [r, group] : byRank)
                if (group.size() == 2)
                    ref.marks |= positionsOf(group);
            break;
        default:
            ref.marks = 0x1F;
        }
        return ref;
    }

    // Draws. Four cards of one natural suit?
    for (int suit = 1; suit <= 4; ++suit) {
        std::vector<Natural> same;
        for (const Natural& n : naturals)
            if (n.suit == suit)
                same.push_back(n);
        if (same.size() == 4) {
            ref.draw = 'm';
            ref.drawMarks = positionsOf(same);
        }
    }
    if (!ref.draw) {
        // Five different ranks, wild cards as 15, ace 14.
        std::vector<std::pair<int, int>> valued;   // (rank, position)
        for (int i = 0; i < 5; ++i)
            valued.emplace_back(isWild(cards[i], mode) ? 15 : cards[i].rank, i);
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
        const int top = naturals.front().rank;
        ref.pairMarks = positionsOf(byRank[top]) | wildPositions;
        ref.highPairs = top > 10 ? 1 : 0;
    } else {
        for (const auto& [r, group] : byRank) {
            if (group.size() == 2) {
                ref.pair = true;
                ref.pairMarks |= positionsOf(group);
                if (r > 10)
                    ++ref.highPairs;
            }
        }
    }
    return ref;
}

}  // namespace evaltest
