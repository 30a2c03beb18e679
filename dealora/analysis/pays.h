#pragma once
// A paytable as data: the multiplier of every paying row of a variant.
//
// The rows and their order are the variant's own (core::payRows); only the
// multipliers change. A paying row is one that some final hand reaches: Joker
// Poker and Jack or Better have nine, Deuces Wild ten (Joker Poker's hidden
// tenth row pays nothing).

#include "drawcounts.h"

#include "core/rules/paytables.h"

#include <optional>
#include <string>
#include <vector>

namespace dealora {

// Multipliers are whole numbers from 0 to this; the limit keeps the exact
// comparison of two holds' expected values inside 64-bit arithmetic.
constexpr std::int64_t MaxMultiplier = 1'000'000;

struct Pays {
    core::Variant variant = core::Variant::JokerPoker;
    // Multiplier per final class (0: no win, 1..10: paytable rows).
    std::array<std::int64_t, FinalClasses> perClass{};

    // The game's own paytable of a variant.
    static Pays ofGame(core::Variant variant);
    // One multiplier per paying row, top row first; nothing when the count
    // is wrong or a multiplier is outside 0..MaxMultiplier.
    static std::optional<Pays> fromList(core::Variant variant, const std::vector<std::int64_t>& multipliers);

    // The paying rows (1..10) of a variant, top first.
    static std::vector<int> payingRows(core::Variant variant);
    // Caption of a class: the row's caption, "No win" for class 0.
    static std::string className(core::Variant variant, int finalClass);
};

}  // namespace dealora
