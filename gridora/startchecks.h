#pragma once
// The display checks made when the game starts: fewer than 600 lines, then
// a colour depth below high colour. Each failed check has its own message;
// when both fail the player is told both, in that order, before the game
// closes.

#include "core/screen.h"

#include <vector>

namespace gridora {

std::vector<core::DisplayCheck> failedStartChecks(int screenHeight, int bitsPerPixel);

}  // namespace gridora
