/*
 * Maps each hand class to its fixed statistics letter and back, using one table of all fifteen
 * classes that both functions search in order.
 */
#include "handclass.h"

#include <array>
#include <utility>

namespace core {

namespace {

constexpr std::array<std::pair<HandClass, char>, 15> Letters{{
    {HandClass::FiveOfAKind, 'p'},   {HandClass::RoyalFlush, 'r'},    {HandClass::FourDeuces, 'u'},
    {HandClass::WildRoyalFlush, 'y'}, {HandClass::StraightFlush, 'q'}, {HandClass::FourOfAKind, 'k'},
    {HandClass::FullHouse, 'h'},     {HandClass::Flush, 'f'},         {HandClass::Straight, 's'},
    {HandClass::ThreeOfAKind, 't'},  {HandClass::TwoPairs, 'd'},      {HandClass::Pair, 'w'},
    {HandClass::SuitDraw, 'm'},      {HandClass::SequenceDraw, 'l'},  {HandClass::Nothing, 'x'},
}};

}  // namespace

char handLetter(HandClass handClass)
{
    for (const auto& [c, letter] : Letters)
        if (c == handClass)
            return letter;
    // 'x' is also Nothing's letter, so a value missing from the table reads as Nothing.
    return 'x';
}

std::optional<HandClass> handClassOfLetter(char letter)
{
    for (const auto& [c, l] : Letters)
        if (l == letter)
            return c;
    // A letter outside the table, such as any uppercase letter, gives no class.
    return std::nullopt;
}

}  // namespace core
