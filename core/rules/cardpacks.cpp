/*
 * Reads a pack's number from two fixed characters of its display name and builds that pack's
 * library file name with the platform's shared-library suffix.
 */
#include "core/rules/cardpacks.h"

namespace core {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int> packNumberOf(std::string_view displayName)
{
    if (displayName.size() < 40)
        return std::nullopt;
    const char tens = displayName[38];
    const char ones = displayName[39];
    if (!isDigit(ones) || !(tens == ' ' || isDigit(tens)))
        return std::nullopt;
    // A blank tens place counts as zero: " 7" gives 7, "12" gives 12, and "00" gives 0, which the
    // range check below refuses.
    const int number = (tens == ' ' ? 0 : (tens - '0') * 10) + (ones - '0');
    if (number < FirstPackNumber || number > LastPackNumber)
        return std::nullopt;
    return number;
}

std::string packFileName(int number)
{
#if defined(_WIN32)
    constexpr const char* suffix = ".dll";
#elif defined(__APPLE__)
    constexpr const char* suffix = ".dylib";
#else
    constexpr const char* suffix = ".so";
#endif
    return "deckpack" + std::to_string(number) + suffix;
}

}  // namespace core
