#pragma once
// Dealt hands written as picture names ("AS", "1H", "PP" for the joker) in
// the analysis tests.

#include "dealora/analysis/holdanalyzer.h"

#include "core/rules/cards.h"

#include <string>

namespace dealora::analysis_testing {

inline core::CardCode card(const char* name)
{
    if (std::string(name) == "PP")
        return core::JokerCode;
    return core::cardCode(core::rankValue(name[0]), core::suitValue(name[1]), core::RankOrder::AceFirst);
}

inline DealtHand hand(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    return {card(a), card(b), card(c), card(d), card(e)};
}

}  // namespace dealora::analysis_testing
