#include "paytables.h"

namespace core {

const std::array<PayRow, 10>& payRows(Variant variant)
{
    static const std::array<PayRow, 10> joker{{
        {"5 of a kind", 300, 'p'},
        {"Royal Flush", 150, 'r'},
        {"Straight Flush", 80, 'q'},
        {"4 of a kind", 40, 'k'},
        {"Full House", 12, 'h'},
        {"Flush", 9, 'f'},
        {"Straight", 7, 's'},
        {"3 of a kind", 5, 't'},
        {"Two Pairs", 3, 'd'},
        {"Jacks or Better", 1, '\0'},   // hidden, yet written with bet x 1
    }};
    static const std::array<PayRow, 10> jacks{{
        {"Royal Flush", 250, 'r'},
        {"Straight Flush", 50, 'q'},
        {"4 of a kind", 25, 'k'},
        {"Full House", 8, 'h'},
        {"Flush", 5, 'f'},
        {"Straight", 4, 's'},
        {"3 of a kind", 3, 't'},
        {"Two Pairs", 2, 'd'},
        {"Jacks or Better", 1, 'w'},
        {"", 0, '\0'},
    }};
    static const std::array<PayRow, 10> deuces{{
        {"Royal Flush (Natural)", 250, 'r'},
        {"Four Deuces", 200, 'u'},
        {"Royal Flush (with Deuces)", 25, 'y'},
        {"5 of a Kind", 15, 'p'},
        {"Straight Flush", 9, 'q'},
        {"4 of a Kind", 5, 'k'},
        {"Full House", 3, 'h'},
        {"Flush", 2, 'f'},
        {"Straight", 2, 's'},
        {"3 of a Kind", 1, 't'},
    }};
    switch (variant) {
    case Variant::JacksOrBetter: return jacks;
    case Variant::DeucesWild: return deuces;
    default: return joker;
    }
}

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

int rowOfCombination(Variant variant, char combination, bool jacksOrBetterWin)
{
    if (combination == 'w' && !(variant == Variant::JacksOrBetter && jacksOrBetterWin))
        return 0;
    const auto& rows = payRows(variant);
    for (int i = 0; i < 10; ++i)
        if (rows[i].combination == combination && combination != '\0')
            return i + 1;
    return 0;
}

bool row10Visible(Variant variant) { return variant == Variant::DeucesWild; }
bool row10Written(Variant variant) { return variant != Variant::JacksOrBetter; }

std::string announcementCaption(char combination)
{
    switch (combination) {
    case 'p': return "5 of a kind...";
    case 'r':
    case 'y': return "Royal Flush...";
    case 'u': return "Four Deuces...";
    case 'q': return "Straight Flush...";
    case 'k': return "4 of a kind...";
    case 'h': return "Full House...";
    case 'f': return "Flush...";
    case 's': return "Straight...";
    case 't': return "3 of a kind...";
    case 'd': return "Two pairs...";
    case 'w': return "Jacks or Better...";
    default: return {};
    }
}

int lineMultiplier(char combination)
{
    switch (combination) {
    case 'p': return 300;
    case 'r': return 150;
    case 'q': return 80;
    case 'k': return 40;
    case 'h': return 12;
    case 'f': return 9;
    case 's': return 7;
    case 't': return 5;
    case 'd': return 3;
    default: return 0;
    }
}

const char* lineCaption(char combination)
{
    switch (combination) {
    case 'p': return "5 of a kind";
    case 'r': return "Royal Flush";
    case 'q': return "Straight Flush";
    case 'k': return "4 of a kind";
    case 'h': return "Full House";
    case 'f': return "Flush";
    case 's': return "Straight";
    case 't': return "3 of a kind";
    case 'd': return "Two Pairs";
    default: return "";
    }
}

}  // namespace core
