#pragma once
// Paytables of both games.
//
// dealora shows ten rows (row 1 on top); a row's value is bet x multiplier.
// Row 10 shows only in Deuces Wild; in Joker Poker it is hidden but still
// gets bet x 1; in Jack or Better it is left as it was. gridora pays each
// line its own bet times the Joker Poker multipliers.

#include "handclass.h"

#include <array>
#include <optional>
#include <string>

namespace core {

enum class Variant { JokerPoker = 0, JacksOrBetter = 1, DeucesWild = 2 };

struct PayRow {
    const char* caption;   // as the variant shows it (no dots)
    int multiplier;        // 0: the row is not part of the variant
    std::optional<HandClass> combination;   // the class that frames the row
};

const std::array<PayRow, 10>& payRows(Variant variant);

// The captions the main table is designed with (Joker Poker, with dots).
const std::array<const char*, 10>& designCaptions();
const std::array<const char*, 10>& designValues();   // "300" .. "1" (bet 1)

// Row 1..10 that pays this class, or 0. In Jack or Better a Pair pays row 9
// only with jacksOrBetterWin.
int rowOfCombination(Variant variant, HandClass combination, bool jacksOrBetterWin);

// Whether row 10 is shown, and whether its value is written at all.
bool row10Visible(Variant variant);
bool row10Written(Variant variant);

// Caption announcing a win ("Full House...", "Jacks or Better..."); empty
// for a class that never wins.
std::string announcementCaption(HandClass combination);
constexpr const char* BonusCaption = "Bonus...";

// gridora's line paytable: multiplier of a class (0 when it does not pay)
// and the name shown in the results table.
int lineMultiplier(HandClass combination);
const char* lineCaption(HandClass combination);

}  // namespace core
