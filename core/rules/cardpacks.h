#pragma once
// Card-pack libraries: "deckpack1" .. "deckpack15" in the program's pack
// folder. A pack tells its own number in its display name, at
// characters 39 and 40 (counted from 1), and the game finds the pack's file
// again from that number.

#include <optional>
#include <string>
#include <string_view>

namespace core {

constexpr int FirstPackNumber = 1;
constexpr int LastPackNumber = 15;

// The pack number written at characters 39..40 of a display name: two digits
// 10..15, or one digit 1..9 after a blank or a zero (" 7", "07"). Nothing for
// a name shorter than 40 characters or anything else there (letters, signs,
// "7 ", 0, 16..99). Characters after the 40th do not matter. The name is read
// one byte a character.
std::optional<int> packNumberOf(std::string_view displayName);

// The file name of pack n: "deckpack" + n + the platform's shared-library
// suffix (".so", ".dll" on Windows, ".dylib" on macOS).
std::string packFileName(int number);

}  // namespace core
