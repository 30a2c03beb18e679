/*
 * Lists each integer kept value with its store section and key as a pointer to its KeptValues
 * member, so the reader and writer loop over one table. sanitized takes a copy of what was read
 * and pulls every field back into the range a run can use. nextRunNumber advances the run counter.
 */
#include "keptvalues.h"

#include "core/rules/money.h"

#include <algorithm>

namespace gridora {

const std::array<KeptEntry, 10>& keptEntries()
{
    // Built once on first call and returned by reference, so every caller shares the same table.
    static const std::array<KeptEntry, 10> entries{{
        {"vol", "screen", &KeptValues::screen},
        {"linep", "hint", &KeptValues::hint},
        {"linep", "speed", &KeptValues::speed},
        {"linep", "num", &KeptValues::num},
        {"linep", "bonj", &KeptValues::bonj},
        {"linep", "bonjl", &KeptValues::bonjl},
        {"linep", "bonk", &KeptValues::bonk},
        {"linep", "bonkl", &KeptValues::bonkl},
        {"linep", "jbon", &KeptValues::jbon},
        {"linep", "volume", &KeptValues::volume},
    }};
    return entries;
}

KeptValues sanitized(KeptValues v)
{
    // Any value other than 1 plays in a window.
    v.screen = v.screen == 1 ? 1 : 0;
    v.speed = std::clamp(v.speed, 1, 10);
    v.volume = std::clamp(v.volume, 0, 100);
    // Runs are counted from 1: a stored number below that counts afresh.
    if (v.num < 1)
        v.num = 1;
    // The mask keeps 0..255: a stored 300 becomes 44, and -1 becomes 255.
    v.bonjl &= 0xFF;
    v.bonkl &= 0xFF;
    v.bonj = std::clamp(v.bonj, 0, core::MoneyLimit);
    v.bonk = std::clamp(v.bonk, 0, core::MoneyLimit);
    v.jbon = std::clamp(v.jbon, 0, core::MoneyLimit);
    if (v.deck.size() > MaxDeckId || v.deck.find_first_of("\r\n") != std::string::npos)
        v.deck.clear();
    return v;
}

// std::max keeps the result at 1 or above whatever addMoney returns.
int nextRunNumber(int runNumber) { return std::max(1, core::addMoney(runNumber, 1)); }

}  // namespace gridora
