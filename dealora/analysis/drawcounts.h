#pragma once
// How many final hands of each paying class contain a given set of cards.
//
// Every hold analysis of a variant reads the same numbers: for each set T of
// at most four cards of the deck, how many five-card hands contain T, by the
// paytable row the round pays them (class 0: no win). The counts of one hold
// of a dealt hand H then follow by inclusion and exclusion over the sets
// between the held cards and H (see HoldAnalyzer), without dealing a single
// draw.
//
// The tables are built once per variant from the game's own evaluator: every
// five-card hand of the variant's deck (2,869,685 with the joker, 2,598,960
// without) is evaluated with the round's final evaluation and looked up in
// the round's paytable rows. Building takes a fraction of a second; the
// tables then hold about 7 MB (joker deck) and never change: the counts of
// the sets of four, most of them, are at most the 49 cards left and fit a
// byte each.
//
// Cards inside the analysis are deck indexes: (suit - 1) * 13 + (rank - 2)
// for the 52 cards (rank 2..14 ace high, suit 1..4 hearts, diamonds, spades,
// clubs) and 52 for the joker. Sets are passed as ascending index lists.

#include "core/rules/cards.h"
#include "core/rules/paytables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dealora {

// Class 0 is a final hand that wins nothing; 1..10 are the paytable rows.
constexpr int FinalClasses = 11;
using ClassCounts = std::array<std::int64_t, FinalClasses>;

constexpr int JokerIndex = 52;

// Deck index of a dealora card code (ace first inside a suit); nothing for a
// code outside 0..52.
std::optional<int> deckIndexOfCode(core::CardCode code);
core::CardCode codeOfDeckIndex(int index);
core::CardValue valueOfDeckIndex(int index);

// n choose k for n <= 53, k <= 5 (0 outside).
std::int64_t choose(int n, int k);

class DrawCounts {
public:
    // Builds the tables of a variant, spreading the work over this many
    // threads (at least one).
    explicit DrawCounts(core::Variant variant, int threads = 1);

    // The tables of a variant, built on first use (with every core of the
    // machine) and kept for the life of the program. Safe to call from
    // several threads.
    static const DrawCounts& of(core::Variant variant);

    core::Variant variant() const { return variant_; }
    int deckSize() const { return deckSize_; }

    // Paytable row (0: no win) of a final hand, given as five ascending deck
    // indexes.
    int finalClass(const int* cards) const;
    // Final hands containing these k <= 4 cards (ascending deck indexes), per
    // class. Their sum is choose(deckSize - k, 5 - k).
    std::array<std::uint32_t, FinalClasses> containing(const int* cards, int k) const;

    // The round's final class of five cards given as deck indexes in any order,
    // evaluated directly with the game's evaluator (no table).
    static int evaluateFinal(core::Variant variant, const std::array<int, 5>& cards);

    // Position of a set of k ascending deck indexes in the tables.
    static std::int64_t setIndex(const int* cards, int k);

private:
    void buildHandClasses(int threads);
    void buildFourCardCounts(int threads);
    void buildSmallerCounts(int k);

    core::Variant variant_;
    int deckSize_;
    std::vector<std::uint8_t> handClass_;   // by set index of the five cards
    std::array<std::vector<std::array<std::uint32_t, FinalClasses>>, 4> counts_;   // by size 0..3
    std::vector<std::array<std::uint8_t, FinalClasses>> fourCounts_;              // size 4
};

}  // namespace dealora
