/*
 * Pins chosen entries of the game's picture-name table, at the ends of each run of names it holds.
 */
#include "gridora/round/picturenames.h"

#include <gtest/gtest.h>

namespace picturenames_test {

TEST(GridoraPictureTable, FixedEntries)
{
    const auto& t = gridora::pictureTable();
    EXPECT_EQ(t[0], "PP");
    EXPECT_EQ(t[1], "2H");
    EXPECT_EQ(t[9], "1H");
    EXPECT_EQ(t[13], "AH");
    EXPECT_EQ(t[14], "2B");
    EXPECT_EQ(t[52], "AK");
    // Past 52 come R1 to R5 at 53 to 57, then F0 at 58.
    EXPECT_EQ(t[53], "R1");
    EXPECT_EQ(t[57], "R5");
    EXPECT_EQ(t[58], "F0");
}

}  // namespace picturenames_test
