// The pack number in a pack's display name, and the file it names.
#include "core/rules/cardpacks.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// A display name whose characters 39 and 40 are `at39and40`, followed by
// `tail`.
std::string nameWith(const std::string& at39and40, const std::string& tail = "")
{
    std::string name = "Four Colours";
    name.resize(38, ' ');
    return name + at39and40 + tail;
}

}  // namespace

TEST(PackNumber, ReadFromCharacters39And40)
{
    struct Case {
        std::string name;
        std::optional<int> number;
    };
    const Case cases[] = {
        {nameWith(" 1"), 1},
        {nameWith("01"), 1},
        {nameWith(" 9"), 9},
        {nameWith("10"), 10},
        {nameWith("15"), 15},
        {nameWith(" 3", " and more"), 3},   // what follows does not matter
        {nameWith("16"), std::nullopt},
        {nameWith("99"), std::nullopt},
        {nameWith(" 0"), std::nullopt},
        {nameWith("00"), std::nullopt},
        {nameWith("1 "), std::nullopt},     // the blank goes before the digit
        {nameWith("  "), std::nullopt},
        {nameWith("+1"), std::nullopt},
        {nameWith("-1"), std::nullopt},
        {nameWith("x1"), std::nullopt},
        {nameWith("1x"), std::nullopt},
        {nameWith("\t1"), std::nullopt},
        {nameWith(" 1").substr(0, 39), std::nullopt},   // too short
        {"deckpack 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(packNumberOf(c.name), c.number) << '"' << c.name << '"';
}

TEST(PackNumber, TheNumberAtTheSamePlaceAsInAWiderName)
{
    // The position counts characters from the start, not from the end.
    EXPECT_EQ(packNumberOf(std::string(38, 'a') + "12" + std::string(30, 'b')), 12);
    EXPECT_EQ(packNumberOf(std::string(39, 'a') + "12"), std::nullopt);
}

TEST(PackNumber, FileNameCarriesTheNumberAndTheLibrarySuffix)
{
#if defined(_WIN32)
    const std::string suffix = ".dll";
#elif defined(__APPLE__)
    const std::string suffix = ".dylib";
#else
    const std::string suffix = ".so";
#endif
    EXPECT_EQ(packFileName(1), "deckpack1" + suffix);
    EXPECT_EQ(packFileName(15), "deckpack15" + suffix);
}
