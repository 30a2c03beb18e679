#include "startchecks.h"

namespace gridora {

std::vector<core::DisplayCheck> failedStartChecks(int screenHeight, int bitsPerPixel)
{
    // The shared check stops at the first failure, so each one is asked on
    // its own: the height with a depth that passes, the depth with a height
    // that passes.
    std::vector<core::DisplayCheck> failed;
    if (core::DisplayCheck height = core::checkDisplay(core::Game::Gridora, screenHeight, 32); !height.ok)
        failed.push_back(height);
    if (core::DisplayCheck depth = core::checkDisplay(core::Game::Gridora, core::PlayHeight, bitsPerPixel); !depth.ok)
        failed.push_back(depth);
    return failed;
}

}  // namespace gridora
