#pragma once
// The twelve-lines table's pictures by index, fixed for the whole run:
//   0      the joker "PP"
//   1..52  two-letter faces in ace-last order ("2H" .. "AH", "2B" .. "AK")
//   53..57 the card backs "R1" .. "R5"
//   58     the empty green cell "F0"
// Rank and suit of a card are read from its name here, as everywhere.

#include "core/rules/cards.h"

#include <array>
#include <string>

namespace gridora {

constexpr int PictureCount = 59;
constexpr int EmptyCellPicture = 58;

const std::array<std::string, PictureCount>& pictureTable();

}  // namespace gridora
