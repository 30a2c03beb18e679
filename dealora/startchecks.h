#pragma once
// The display checks made before the table opens. Each check that fails has
// its own message box, shown in order (resolution, then colours); the game
// does not start after any of them.

#include "core/screen.h"

#include <vector>

namespace dealora {

std::vector<core::DisplayCheck> failedDisplayChecks(int screenHeight, int bitsPerPixel);

}  // namespace dealora
