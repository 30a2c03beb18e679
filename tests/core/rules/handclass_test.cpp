// The letters of the hand classes: what the stored statistics keys are made
// of, so each class keeps its own letter and comes back from it.
#include "core/rules/handclass.h"
#include "handclassprint.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using core::HandClass;

TEST(HandClass, EveryLetterComesBackAsItsClass)
{
    using enum HandClass;
    const std::pair<HandClass, char> cases[] = {
        {FiveOfAKind, 'p'}, {RoyalFlush, 'r'}, {FourDeuces, 'u'}, {WildRoyalFlush, 'y'}, {StraightFlush, 'q'},
        {FourOfAKind, 'k'}, {FullHouse, 'h'},  {Flush, 'f'},      {Straight, 's'},       {ThreeOfAKind, 't'},
        {TwoPairs, 'd'},    {Pair, 'w'},       {SuitDraw, 'm'},   {SequenceDraw, 'l'},   {Nothing, 'x'}};
    std::set<char> letters;
    for (const auto& [handClass, letter] : cases) {
        EXPECT_EQ(core::handLetter(handClass), letter);
        EXPECT_EQ(core::handClassOfLetter(letter), handClass) << letter;
        letters.insert(letter);
    }
    EXPECT_EQ(letters.size(), std::size(cases));   // no two classes share a letter
}

TEST(HandClass, ALetterOfNoClassGivesNone)
{
    for (char letter : {'\0', '?', 'a', 'P', 'X', ' '})
        EXPECT_EQ(core::handClassOfLetter(letter), std::nullopt) << int(letter);
}

}  // namespace
