// The hand evaluator against a slow second opinion on every possible hand,
// then the hands the games care about by name.
#include "core/rules/evaluator.h"
#include "evaluator_reference.h"
#include "handclassprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::CardValue;
using core::EvalForm;
using core::EvalState;
using core::HandClass;
using core::WildMode;
using Hand = std::array<CardValue, 5>;

constexpr int UnchangedRank = 42;   // a rank no class has: must survive untouched

// Names are not checked here. The "not a card" case passes "ZZ" through, and the evaluator sees
// whatever value the parser gives it.
Hand hand(const std::array<const char*, 5>& names)
{
    Hand h;
    for (int i = 0; i < 5; ++i)
        h[i] = core::cardValueOfName(names[i]);
    return h;
}

// Each card is its rank letter, its suit letter and a space, so the form number in a failure
// report follows straight on.
std::string nameOf(const Hand& h)
{
    std::string s;
    for (const CardValue& c : h) {
        s += core::rankLetter(c.rank);
        s += core::suitLetter(c.suit);
        s += ' ';
    }
    return s;
}

// Position 0 comes first, so "10100" means positions 0 and 2 are marked. The case table writes its
// marks in the same order.
std::string marksText(const std::array<bool, 5>& marks)
{
    std::string s;
    for (bool m : marks)
        s += m ? '1' : '0';
    return s;
}

// Position i goes to bit i, the layout the reference uses: {1,0,1,0,0} becomes 5.
unsigned marksBits(const std::array<bool, 5>& marks)
{
    unsigned bits = 0;
    for (int i = 0; i < 5; ++i)
        bits |= marks[i] ? 1u << i : 0u;
    return bits;
}

// The lowest bit comes first, so this reads like the array form: 5 gives "10100".
std::string marksText(unsigned bits)
{
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += (bits >> i) & 1u ? '1' : '0';
    return s;
}

// The class, rank, found flag and marks all start at values a call must overwrite. An expected
// false or an unmarked position therefore proves the evaluator wrote it, and an expected
// UnchangedRank proves it left the rank alone. The bonus count and the flags keep EvalState's
// defaults.
EvalState freshState()
{
    EvalState s;
    s.Combination = static_cast<HandClass>(-1);   // no class at all: every call replaces it
    s.CombinationRank = UnchangedRank;
    s.CombinationFound = true;
    s.CardMarks = {true, true, true, true, true};
    return s;
}

// ---------------------------------------------------------------------------
// Every hand of both decks against the reference.

struct Expected {
    HandClass handClass;
    bool found;
    int rank;
    unsigned marks;
    // BonusPairCount after one call on a fresh state.
    int bonus;
    bool jacks;
    bool jacksOrBetterWin;
};

// The reference names its classes by their letters.
HandClass classOf(char letter) { return core::handClassOfLetter(letter).value(); }

// Turns the reference's verdict into what one call must leave for a given form and phase. The
// checks run in order: a made class wins in every form, with its rank and marks. In the hold phase
// a draw comes next; Gridora reports it as its own class, and the other forms report it as Nothing
// with found set. Only after both comes the pair step.
Expected expectedFor(const evaltest::Reference& ref, EvalForm form, bool hold)
{
    if (ref.letter != 'x')
        return {classOf(ref.letter), true, ref.rank, ref.marks, 0, false, false};
    // Draws have no rank, so the rank must stay UnchangedRank.
    if (hold && ref.draw) {
        const HandClass draw = form == EvalForm::Gridora ? classOf(ref.draw) : HandClass::Nothing;
        return {draw, true, UnchangedRank, ref.drawMarks, 0, false, false};
    }
    // No class, draw or pair: nothing is marked and found stays false.
    if (!ref.pair)
        return {HandClass::Nothing, false, UnchangedRank, 0, 0, false, false};
    const bool high = ref.highPairs > 0;
    // Jacks or better pays a high pair as rank 9 and sets both flags. A low pair is not paid but
    // counts as exactly one bonus pair, whatever highPairs says.
    if (form == EvalForm::JacksOrBetterFinal) {
        if (high)
            return {HandClass::Pair, true, 9, ref.pairMarks, 0, true, true};
        return {HandClass::Pair, false, UnchangedRank, ref.pairMarks, 1, false, false};
    }
    // The other forms count only high pairs as bonus: two pairs of jacks and queens give 2. The
    // luck form reports the pair as Nothing but still marks and counts it.
    const HandClass pair = form == EvalForm::DeucesLuck ? HandClass::Nothing : HandClass::Pair;
    return {pair, false, UnchangedRank, ref.pairMarks, ref.highPairs, high, false};
}

// The results of one deck sweep. The report keeps only the first ten mismatches, while failures
// counts them all.
struct Sweep {
    int hands = 0;
    int failures = 0;
    std::string report;
    std::map<HandClass, int> naturalClasses;   // classes of hands without a wild card
};

// Every call starts from a fresh state, and all seven reported fields must match at once. Any
// mismatch counts as one failure for that hand, form and phase.
void compare(const Hand& h, WildMode mode, EvalForm form, bool hold, const Expected& want,
             Sweep& sweep)
{
    EvalState got = freshState();
    core::evaluateHand(h, mode, hold, form, got);
    const bool same = got.Combination == want.handClass && got.CombinationFound == want.found &&
                      got.CombinationRank == want.rank &&
                      marksBits(got.CardMarks) == want.marks &&
                      got.BonusPairCount == want.bonus && got.JacksFlag == want.jacks &&
                      got.JacksOrBetterWin == want.jacksOrBetterWin;
    if (same)
        return;
    if (++sweep.failures <= 10) {
        sweep.report += nameOf(h) + "form " + std::to_string(static_cast<int>(form)) +
                        (hold ? " hold" : "") + ": got " + core::handLetter(got.Combination) + " found " +
                        std::to_string(got.CombinationFound) + " rank " +
                        std::to_string(got.CombinationRank) + " marks " +
                        marksText(got.CardMarks) + " bonus " +
                        std::to_string(got.BonusPairCount) + " jacks " +
                        std::to_string(got.JacksFlag) + ", want " + core::handLetter(want.handClass) + " found " +
                        std::to_string(want.found) + " rank " + std::to_string(want.rank) +
                        " marks " + marksText(want.marks) + " bonus " +
                        std::to_string(want.bonus) + " jacks " + std::to_string(want.jacks) +
                        "\n";
    }
}

// Runs every five-card hand of the deck through each form in and out of the
// hold phase. Each hand is laid out in one of the 120 orders, taken in turn,
// so the marks are checked in every arrangement of the positions.
Sweep sweepAllHands(const std::vector<CardValue>& deck, WildMode mode,
                    const std::vector<EvalForm>& forms)
{
    // next_permutation, started from the sorted order, yields all 120 layouts of positions 0..4
    // and then returns false.
    std::vector<std::array<int, 5>> orders;
    std::array<int, 5> order{0, 1, 2, 3, 4};
    do
        orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));

    Sweep sweep;
    const int n = static_cast<int>(deck.size());
    std::array<int, 5> pick{};
    // Strictly increasing indices give each five-card subset exactly once: C(53,5) = 2,869,685
    // with the joker in the deck, and C(52,5) = 2,598,960 without it.
    for (pick[0] = 0; pick[0] < n; ++pick[0])
        for (pick[1] = pick[0] + 1; pick[1] < n; ++pick[1])
            for (pick[2] = pick[1] + 1; pick[2] < n; ++pick[2])
                for (pick[3] = pick[2] + 1; pick[3] < n; ++pick[3])
                    for (pick[4] = pick[3] + 1; pick[4] < n; ++pick[4]) {
                        // The hand's number modulo 120 picks the layout, so successive hands cycle
                        // through every arrangement. layout[i] names the picked card that goes to
                        // position i.
                        const auto& layout = orders[sweep.hands % orders.size()];
                        Hand h;
                        for (int i = 0; i < 5; ++i)
                            h[i] = deck[pick[layout[i]]];
                        ++sweep.hands;
                        // The reference runs once per hand; its verdict serves every form in both
                        // phases.
                        const evaltest::Reference ref = evaltest::referenceEvaluate(h, mode);
                        for (EvalForm form : forms)
                            for (bool hold : {false, true})
                                compare(h, mode, form, hold, expectedFor(ref, form, hold), sweep);

                        // The same wild rule as the reference: rank 15 always counts as wild, and
                        // rank 2 counts as wild only in Deuces mode.
                        const bool anyWild = std::any_of(h.begin(), h.end(), [&](CardValue c) {
                            return c.rank == 15 || (mode == WildMode::Deuces && c.rank == 2);
                        });
                        // Hands without a wild card are graded Plain outside the hold phase and
                        // tallied by class.
                        if (!anyWild) {
                            EvalState s;
                            core::evaluateHand(h, mode, false, EvalForm::Plain, s);
                            ++sweep.naturalClasses[s.Combination];
                        }
                    }
    return sweep;
}

TEST(EvaluatorEveryHand, JokerWildMatchesReference)
{
    core::CardPictureTable table;
    std::vector<CardValue> deck;
    // Code 0 is the joker, so this deck has 53 cards.
    for (int code = 0; code <= 52; ++code)
        deck.push_back(table.value(code));

    const Sweep sweep = sweepAllHands(
        deck, WildMode::Joker,
        {EvalForm::Plain, EvalForm::Gridora, EvalForm::JacksOrBetterFinal});
    EXPECT_EQ(sweep.hands, 2869685);
    EXPECT_EQ(sweep.failures, 0) << sweep.report;

    // Without the joker the classes are those of ordinary poker, which pins
    // down the reference as well.
    using enum HandClass;
    // The standard counts of ordinary five-card poker. They sum to 2,598,960, the number of
    // joker-free hands. Plain reports a pair of any rank as Pair, so low pairs fall under Pair as
    // well.
    const std::map<HandClass, int> ordinaryPoker{{RoyalFlush, 4},       {StraightFlush, 36}, {FourOfAKind, 624},
                                                 {FullHouse, 3744},     {Flush, 5108},       {Straight, 10200},
                                                 {ThreeOfAKind, 54912}, {TwoPairs, 123552},  {Pair, 1098240},
                                                 {Nothing, 1302540}};
    EXPECT_EQ(sweep.naturalClasses, ordinaryPoker);
}

TEST(EvaluatorEveryHand, DeucesWildMatchesReference)
{
    core::CardPictureTable table;
    table.setWildDeuces(true);   // the deuces as the Deuces Wild table names them
    std::vector<CardValue> deck;
    // No joker here, only the 52 codes.
    for (int code = 1; code <= 52; ++code)
        deck.push_back(table.value(code));

    const Sweep sweep = sweepAllHands(deck, WildMode::Deuces,
                                      {EvalForm::Plain, EvalForm::Gridora, EvalForm::DeucesLuck});
    EXPECT_EQ(sweep.hands, 2598960);
    EXPECT_EQ(sweep.failures, 0) << sweep.report;
}

// ---------------------------------------------------------------------------
// Named hands: the rules that are easy to get wrong.

struct Case {
    // The description; it also becomes the test's name.
    const char* what;
    WildMode mode;
    EvalForm form;
    bool hold;
    std::array<const char*, 5> cards;
    HandClass handClass;
    // Position 0 comes first, as marksText writes it.
    const char* marks;
    bool found;
    int rank;          // UnchangedRank when the class has no number
    int bonus = 0;     // BonusPairCount after the call, from 0
    bool jacks = false;
    bool jacksOrBetterWin = false;
};

// Short aliases keep each case on one line.
constexpr WildMode J = WildMode::Joker;
constexpr WildMode D = WildMode::Deuces;
constexpr EvalForm Plain = EvalForm::Plain;
constexpr EvalForm Grid = EvalForm::Gridora;
constexpr EvalForm JoB = EvalForm::JacksOrBetterFinal;
constexpr EvalForm Luck = EvalForm::DeucesLuck;
constexpr int Same = UnchangedRank;
using enum HandClass;

// Ranks count from 1 in each variant's order. With the joker, five of a kind is 1, a straight 7
// and two pairs 9. With deuces, a natural royal flush is 1, four deuces 2 and three of a kind 10.
// A paid pair in jacks or better also reports 9.
const Case cases[] = {
    // Joker wild classes.
    {"wheel of hearts is a straight flush", J, Plain, false, {"AH", "2H", "3H", "4H", "5H"}, StraightFlush, "11111", true, 3},
    {"ace low with the joker", J, Plain, false, {"2H", "3B", "4V", "AK", "PP"}, Straight, "11111", true, 7},
    {"10-J-Q-A suited and joker", J, Plain, false, {"1H", "JH", "QH", "AH", "PP"}, RoyalFlush, "11111", true, 2},
    {"J-Q-K-A suited and joker", J, Plain, false, {"PP", "JV", "QV", "KV", "AV"}, RoyalFlush, "11111", true, 2},
    {"J-Q-K-A mixed and joker", J, Plain, false, {"JV", "QH", "KV", "AV", "PP"}, Straight, "11111", true, 7},
    {"10-J-Q-K suited and joker", J, Plain, false, {"1B", "JB", "PP", "QB", "KB"}, RoyalFlush, "11111", true, 2},
    {"K-A-2-3 suited and joker wraps nowhere", J, Plain, false, {"KB", "AB", "2B", "3B", "PP"}, Flush, "11111", true, 6},
    {"four aces and joker", J, Plain, false, {"AH", "AB", "PP", "AV", "AK"}, FiveOfAKind, "11111", true, 1},
    {"three nines and joker", J, Plain, false, {"9H", "9B", "9V", "4K", "PP"}, FourOfAKind, "11101", true, 4},
    {"two pairs and joker", J, Plain, false, {"KH", "KB", "5V", "5K", "PP"}, FullHouse, "11111", true, 5},
    {"pair and joker", J, Plain, false, {"7H", "3V", "7B", "QK", "PP"}, ThreeOfAKind, "10101", true, 8},
    {"two pairs", J, Plain, false, {"7H", "7B", "3V", "QK", "3H"}, TwoPairs, "11101", true, 9},
    {"lone joker beside a queen", J, Plain, false, {"PP", "3H", "QK", "7B", "9V"}, Pair, "10100", false, Same, 1, true},
    {"lone joker beside a ten", J, Plain, false, {"PP", "3H", "7B", "9V", "1K"}, Pair, "10001", false, Same},
    {"pair of kings", J, Plain, false, {"3V", "KH", "7K", "KB", "9H"}, Pair, "01010", false, Same, 1, true},
    {"pair of tens", J, Plain, false, {"1H", "1B", "3V", "7K", "KH"}, Pair, "11000", false, Same},
    {"nothing", J, Plain, false, {"2H", "5B", "9V", "JK", "KH"}, Nothing, "00000", false, Same},
    {"not a card", J, Plain, true, {"AH", "AB", "ZZ", "AV", "AK"}, Nothing, "00000", false, Same},

    // Draws in the hold phase.
    {"sequence draw", J, Plain, true, {"5H", "6B", "KH", "7V", "8K"}, Nothing, "11011", true, Same},
    {"no draws outside the hold phase", J, Plain, false, {"5H", "6B", "KH", "7V", "8K"}, Nothing, "00000", false, Same},
    {"suit draw beats a low pair", J, Plain, true, {"5H", "5V", "8H", "JH", "KH"}, Nothing, "10111", true, Same},
    {"suit draw beats a high pair", J, Plain, true, {"KV", "KH", "8H", "JH", "3H"}, Nothing, "01111", true, Same},
    {"J-Q-K-A and a low card", J, Plain, true, {"3H", "JH", "QB", "KV", "AK"}, Nothing, "01111", true, Same},
    {"A-2-3-4 and a king is no draw", J, Plain, true, {"AH", "2B", "3V", "4K", "KH"}, Nothing, "00000", false, Same},
    {"Q-K-A and joker count as a sequence", J, Plain, true, {"PP", "QH", "KB", "AV", "5K"}, Nothing, "11110", true, Same},
    {"four suited and joker is a flush", J, Plain, true, {"PP", "2H", "6H", "9H", "KH"}, Flush, "11111", true, 6},
    {"gridora suit draw", J, Grid, true, {"5H", "5V", "8H", "JH", "KH"}, SuitDraw, "10111", true, Same},
    {"gridora sequence draw", J, Grid, true, {"5H", "6B", "KH", "7V", "8K"}, SequenceDraw, "11011", true, Same},
    {"gridora pair of queens", J, Grid, true, {"QH", "QB", "3V", "7K", "9H"}, Pair, "11000", false, Same, 1, true},

    // Deuces wild.
    {"four deuces", D, Plain, false, {"2H", "2B", "7H", "2V", "2K"}, FourDeuces, "11111", true, 2},
    {"four deuces and an ace", D, Plain, false, {"2H", "2B", "AH", "2V", "2K"}, FourDeuces, "11111", true, 2},
    {"natural royal flush", D, Plain, false, {"1H", "JH", "QH", "KH", "AH"}, RoyalFlush, "11111", true, 1},
    {"K-A suited and three deuces", D, Plain, false, {"KH", "AH", "2B", "2V", "2K"}, WildRoyalFlush, "11111", true, 3},
    {"7-8-9 and two deuces", D, Plain, false, {"7H", "8B", "9V", "2H", "2K"}, Straight, "11111", true, 9},
    {"5-7-8 suited and two deuces", D, Plain, false, {"5H", "7H", "8H", "2B", "2V"}, StraightFlush, "11111", true, 5},
    {"three eights and two deuces", D, Plain, false, {"8H", "2K", "8B", "8V", "2H"}, FiveOfAKind, "11111", true, 4},
    {"two natural pairs", D, Plain, false, {"5H", "5B", "9V", "9K", "KH"}, Pair, "11110", false, Same},
    {"two high natural pairs count twice", D, Plain, false, {"JH", "JB", "QV", "5H", "QK"}, Pair, "11101", false, Same, 2, true},
    {"two pairs and a deuce", D, Plain, false, {"QH", "QB", "5V", "5K", "2H"}, FullHouse, "11111", true, 7},
    {"A-3 suited and three deuces", D, Plain, false, {"AH", "3H", "2B", "2V", "2K"}, FourOfAKind, "10111", true, 6},
    {"three deuces and two singles", D, Plain, false, {"6K", "9H", "2H", "2B", "2V"}, FourOfAKind, "01111", true, 6},
    {"two deuces and no pair", D, Plain, false, {"2H", "2B", "7V", "KH", "9K"}, ThreeOfAKind, "11010", true, 10},
    {"no ace low with two deuces", D, Plain, false, {"AH", "3B", "4V", "2H", "2K"}, ThreeOfAKind, "10011", true, 10},
    {"ace low with one deuce", D, Plain, false, {"AH", "3B", "4V", "5K", "2H"}, Straight, "11111", true, 9},
    {"pair and a deuce", D, Plain, false, {"6H", "6B", "9V", "2K", "JH"}, ThreeOfAKind, "11010", true, 10},
    {"lone deuce beside a jack", D, Plain, false, {"5B", "8V", "2H", "JK", "3H"}, Pair, "00110", false, Same, 1, true},
    {"deuce with Q-K-A in the hold phase", D, Plain, true, {"2V", "QH", "KB", "AV", "5K"}, Nothing, "11110", true, Same},
    {"deuces never join a suit draw", D, Plain, true, {"2H", "5H", "8H", "JH", "KV"}, Pair, "10001", false, Same, 1, true},

    // dealora's own forms.
    {"jacks or better: pair of jacks wins", J, JoB, false, {"JH", "4V", "JB", "7K", "9H"}, Pair, "10100", true, 9, 0, true, true},
    {"jacks or better: pair of tens feeds the bonus", J, JoB, false, {"1H", "1B", "4V", "7K", "9H"}, Pair, "11000", false, Same, 1},
    {"jacks or better: two pairs", J, JoB, false, {"JH", "JB", "4V", "4K", "9H"}, TwoPairs, "11110", true, 9},
    {"jacks or better: nothing", J, JoB, false, {"JH", "3B", "4V", "7K", "9H"}, Nothing, "00000", false, Same},
    {"jacks or better: draw beats the pair", J, JoB, true, {"JH", "JV", "8H", "3H", "5H"}, Nothing, "10111", true, Same},
    {"luck form: high pair is x but counted", D, Luck, false, {"KH", "KB", "5V", "7K", "9H"}, Nothing, "11000", false, Same, 1, true},
    {"luck form: lone deuce is x", D, Luck, false, {"2H", "5B", "8V", "9K", "3H"}, Nothing, "10010", false, Same},
    {"luck form: three of a kind", D, Luck, false, {"2H", "5B", "5V", "9K", "3H"}, ThreeOfAKind, "11100", true, 10},
};

// Googletest finds this overload in the parameter's namespace. Failure messages then show the
// case's description instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

class NamedHands : public ::testing::TestWithParam<Case> {};

TEST_P(NamedHands, ClassMarksAndReport)
{
    const Case& c = GetParam();
    EvalState s = freshState();
    // A fresh state makes the Same rank and a false found flag mean that the call left or cleared
    // them.
    core::evaluateHand(hand(c.cards), c.mode, c.hold, c.form, s);
    EXPECT_EQ(s.Combination, c.handClass);
    EXPECT_EQ(marksText(s.CardMarks), c.marks);
    EXPECT_EQ(s.CombinationFound, c.found);
    EXPECT_EQ(s.CombinationRank, c.rank);
    EXPECT_EQ(s.BonusPairCount, c.bonus);
    EXPECT_EQ(s.JacksFlag, c.jacks);
    EXPECT_EQ(s.JacksOrBetterWin, c.jacksOrBetterWin);
}

// The index keeps names unique, and every character that is not a letter or digit becomes '_'.
// Case 0, for example, becomes "0_wheel_of_hearts_is_a_straight_flush".
INSTANTIATE_TEST_SUITE_P(Evaluator, NamedHands, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return std::to_string(info.index) + "_" + name;
                         });

// ---------------------------------------------------------------------------
// What lives on between calls: the callers clear it, never the evaluator.

TEST(EvaluatorState, ReportsPersistUntilTheCallerClearsThem)
{
    // A default EvalState, not freshState, so the counters start from their defaults.
    EvalState s;
    const Hand kings = hand({"KH", "KB", "3V", "7K", "9H"});
    const Hand nothing = hand({"2H", "5B", "9V", "JK", "KH"});
    const Hand flush = hand({"2H", "5H", "9H", "JH", "KH"});

    core::evaluateHand(kings, J, false, Plain, s);
    // A second call on the same pair of kings raises the bonus to 2: the evaluator adds to the
    // count and never resets it.
    core::evaluateHand(kings, J, false, Plain, s);
    EXPECT_EQ(s.BonusPairCount, 2);

    core::evaluateHand(flush, J, false, Plain, s);
    EXPECT_EQ(s.CombinationRank, 6);
    // With nothing in Gridora, the class, found flag and marks are rewritten. The flush's rank 6,
    // the bonus count and the jacks flag all survive.
    core::evaluateHand(nothing, J, false, Grid, s);
    EXPECT_EQ(s.Combination, Nothing);
    EXPECT_EQ(s.CombinationRank, 6);   // kept from the flush
    EXPECT_FALSE(s.CombinationFound);
    EXPECT_EQ(marksText(s.CardMarks), "00000");
    EXPECT_EQ(s.BonusPairCount, 2);
    EXPECT_TRUE(s.JacksFlag);

    // A paid pair of jacks sets the win flag but adds nothing to the bonus count.
    core::evaluateHand(hand({"JH", "JB", "4V", "7K", "9H"}), J, false, JoB, s);
    EXPECT_TRUE(s.JacksOrBetterWin);
    EXPECT_EQ(s.BonusPairCount, 2);   // a paid pair is not a bonus pair
    // A later hand with nothing leaves the win flag set.
    core::evaluateHand(nothing, J, false, JoB, s);
    EXPECT_TRUE(s.JacksOrBetterWin);  // only the round clears it
}

}  // namespace
