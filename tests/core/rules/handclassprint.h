#pragma once
// How tests print a hand class in a failure: by its letter.

#include "core/rules/handclass.h"

#include <ostream>

namespace core {

inline void PrintTo(HandClass handClass, std::ostream* os)
{
    *os << '\'' << handLetter(handClass) << '\'';
}

}  // namespace core
