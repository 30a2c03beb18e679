/*
 * Builds the picture table on the first call, in a function-local static that C++ initialises
 * once, and returns that same table afterwards.
 */
#include "picturenames.h"

namespace gridora {

const std::array<std::string, PictureCount>& pictureTable()
{
    static const std::array<std::string, PictureCount> table = [] {
        std::array<std::string, PictureCount> t;
        // Each code's own name lands at its index.
        for (core::CardCode c = 0; c <= 52; ++c)
            t[c] = core::cardName(c, core::RankOrder::AceLast);
        static const char* const backs[] = {"R1", "R2", "R3", "R4", "R5"};
        for (int i = 0; i < 5; ++i)
            t[core::FirstBackIndex + i] = backs[i];
        t[EmptyCellPicture] = "F0";
        return t;
    }();
    return table;
}

}  // namespace gridora
