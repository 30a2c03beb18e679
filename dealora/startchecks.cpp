#include "startchecks.h"

namespace dealora {

std::vector<core::DisplayCheck> failedDisplayChecks(int screenHeight, int bitsPerPixel)
{
    // checkDisplay reports the first failure only; ask it about each
    // property alone (the other one given a value that passes).
    constexpr int HighColor = 16;
    std::vector<core::DisplayCheck> failed;
    for (const core::DisplayCheck& check :
         {core::checkDisplay(core::Game::Dealora, screenHeight, HighColor),
          core::checkDisplay(core::Game::Dealora, core::PlayHeight, bitsPerPixel)})
        if (!check.ok)
            failed.push_back(check);
    return failed;
}

}  // namespace dealora
