/*
 * Holds the fixed paytables of the games: one ten-row table per variant, the captions and values
 * the main table is designed with, and the separate line paytable with its captions.
 * rowOfCombination() turns a hand class into its 1-based row by searching the variant's table, so
 * the order of each table decides the row numbers. row10Visible() and row10Written() say how row
 * 10 is treated. announcementCaption() maps a class to the dotted text shown for a win.
 */
#include "paytables.h"

namespace core {

// Any variant other than JacksOrBetter or DeucesWild gets the Joker Poker table.
const std::array<PayRow, 10>& payRows(Variant variant)
{
    // Row 10 has no class, so rowOfCombination never returns 10 for Joker Poker, although its
    // multiplier of 1 is still written.
    static const std::array<PayRow, 10> joker{{
        {"5 of a kind", 300, HandClass::FiveOfAKind},
        {"Royal Flush", 150, HandClass::RoyalFlush},
        {"Straight Flush", 80, HandClass::StraightFlush},
        {"4 of a kind", 40, HandClass::FourOfAKind},
        {"Full House", 12, HandClass::FullHouse},
        {"Flush", 9, HandClass::Flush},
        {"Straight", 7, HandClass::Straight},
        {"3 of a kind", 5, HandClass::ThreeOfAKind},
        {"Two Pairs", 3, HandClass::TwoPairs},
        {"Jacks or Better", 1, std::nullopt},   // hidden, yet written with bet x 1
    }};
    // Row 10 is empty, with multiplier 0 and no class, and row10Written is false for this variant.
    static const std::array<PayRow, 10> jacks{{
        {"Royal Flush", 250, HandClass::RoyalFlush},
        {"Straight Flush", 50, HandClass::StraightFlush},
        {"4 of a kind", 25, HandClass::FourOfAKind},
        {"Full House", 8, HandClass::FullHouse},
        {"Flush", 5, HandClass::Flush},
        {"Straight", 4, HandClass::Straight},
        {"3 of a kind", 3, HandClass::ThreeOfAKind},
        {"Two Pairs", 2, HandClass::TwoPairs},
        {"Jacks or Better", 1, HandClass::Pair},
        {"", 0, std::nullopt},
    }};
    // Two rows share the multiplier 2, and natural and wild royal flushes have classes of their
    // own, so rows are found by class and not by multiplier.
    static const std::array<PayRow, 10> deuces{{
        {"Royal Flush (Natural)", 250, HandClass::RoyalFlush},
        {"Four Deuces", 200, HandClass::FourDeuces},
        {"Royal Flush (with Deuces)", 25, HandClass::WildRoyalFlush},
        {"5 of a Kind", 15, HandClass::FiveOfAKind},
        {"Straight Flush", 9, HandClass::StraightFlush},
        {"4 of a Kind", 5, HandClass::FourOfAKind},
        {"Full House", 3, HandClass::FullHouse},
        {"Flush", 2, HandClass::Flush},
        {"Straight", 2, HandClass::Straight},
        {"3 of a Kind", 1, HandClass::ThreeOfAKind},
    }};
    switch (variant) {
    case Variant::JacksOrBetter: return jacks;
    case Variant::DeucesWild: return deuces;
    default: return joker;
    }
}

// In the same order as the Joker Poker rows, with dots; designValues gives those rows' multipliers
// at bet 1.
const std::array<const char*, 10>& designCaptions()
{
    static const std::array<const char*, 10> captions{
        "5 of a kind...", "Royal Flush...", "Straight Flush...", "4 of a kind...", "Full House...",
        "Flush...",       "Straight...",    "3 of a kind...",    "Two Pairs...",   "Jacks or Better..."};
    return captions;
}

const std::array<const char*, 10>& designValues()
{
    static const std::array<const char*, 10> values{"300", "150", "80", "40", "12",
                                                    "9",   "7",   "5",  "3",  "1"};
    return values;
}

int rowOfCombination(Variant variant, HandClass combination, bool jacksOrBetterWin)
{
    // A Pair wins a row only in Jacks or Better and only with jacksOrBetterWin set. Otherwise the
    // result is 0 before any table is searched.
    if (combination == HandClass::Pair && !(variant == Variant::JacksOrBetter && jacksOrBetterWin))
        return 0;
    const auto& rows = payRows(variant);
    // The first row whose class matches gives the result: Deuces Wild with StraightFlush gives row
    // 5. A class missing from the table, such as FourDeuces in Joker Poker, gives 0.
    for (int i = 0; i < 10; ++i)
        if (rows[i].combination == combination)
            return i + 1;
    return 0;
}

bool row10Visible(Variant variant) { return variant == Variant::DeucesWild; }
// Joker Poker writes its hidden row 10 (bet x 1), Deuces Wild both shows and writes it, and Jacks
// or Better leaves it as it was.
bool row10Written(Variant variant) { return variant != Variant::JacksOrBetter; }

std::string announcementCaption(HandClass combination)
{
    switch (combination) {
    case HandClass::FiveOfAKind: return "5 of a kind...";
    case HandClass::RoyalFlush:
    // Natural and wild royal flushes share one announcement.
    case HandClass::WildRoyalFlush: return "Royal Flush...";
    case HandClass::FourDeuces: return "Four Deuces...";
    case HandClass::StraightFlush: return "Straight Flush...";
    case HandClass::FourOfAKind: return "4 of a kind...";
    case HandClass::FullHouse: return "Full House...";
    case HandClass::Flush: return "Flush...";
    case HandClass::Straight: return "Straight...";
    case HandClass::ThreeOfAKind: return "3 of a kind...";
    case HandClass::TwoPairs: return "Two pairs...";
    case HandClass::Pair: return "Jacks or Better...";
    // A Pair announces "Jacks or Better..." in any variant. Any class without a case here gives an
    // empty caption.
    default: return {};
    }
}

// The same multipliers as Joker Poker rows 1 to 9. A Pair, and any class not listed, pays 0 on a
// line.
int lineMultiplier(HandClass combination)
{
    switch (combination) {
    case HandClass::FiveOfAKind: return 300;
    case HandClass::RoyalFlush: return 150;
    case HandClass::StraightFlush: return 80;
    case HandClass::FourOfAKind: return 40;
    case HandClass::FullHouse: return 12;
    case HandClass::Flush: return 9;
    case HandClass::Straight: return 7;
    case HandClass::ThreeOfAKind: return 5;
    case HandClass::TwoPairs: return 3;
    default: return 0;
    }
}

// Any class that lineMultiplier does not pay gets an empty name.
const char* lineCaption(HandClass combination)
{
    switch (combination) {
    case HandClass::FiveOfAKind: return "5 of a kind";
    case HandClass::RoyalFlush: return "Royal Flush";
    case HandClass::StraightFlush: return "Straight Flush";
    case HandClass::FourOfAKind: return "4 of a kind";
    case HandClass::FullHouse: return "Full House";
    case HandClass::Flush: return "Flush";
    case HandClass::Straight: return "Straight";
    case HandClass::ThreeOfAKind: return "3 of a kind";
    case HandClass::TwoPairs: return "Two Pairs";
    default: return "";
    }
}

}  // namespace core
