/*
 * Gives each pyramid frame its display time in milliseconds, and zero for frames out of range.
 */
#include "pyramid.h"

#include <array>

namespace gridora {

int pyramidFrameMs(int frame)
{
    static constexpr std::array<int, PyramidFrames> delays{0, 100, 100, 100, 100, 500};
    if (frame < 0 || frame >= PyramidFrames)
        return 0;
    return delays[frame];
}

}  // namespace gridora
