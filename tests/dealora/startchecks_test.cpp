// The display checks before the table opens: every failing check speaks.
#include "dealora/startchecks.h"

#include <gtest/gtest.h>

namespace dealora {
namespace {

// Each case pairs a screen height and colour depth with the messages that must come back in that
// order, and an empty list when both checks pass.
TEST(StartChecks, EveryFailingCheckHasItsMessageInOrder)
{
    const QString resolution = QStringLiteral("Required screen resolution not less 800\u0445600");
    const QString colour = QStringLiteral("Required color resolution: High Color 65536.");
    struct Case {
        int height, bpp;
        QStringList texts;
    };
    // For example, 600 by 15 passes both checks, 599 fails only resolution, depth 8 fails only
    // colour, and 480 by 8 fails both with resolution first.
    const Case cases[] = {
        {600, 15, {}},
        {599, 32, {resolution}},
        {768, 8, {colour}},
        {480, 8, {resolution, colour}},
    };
    for (const Case& c : cases) {
        QStringList texts;
        for (const core::DisplayCheck& check : failedDisplayChecks(c.height, c.bpp))
            texts << check.text;
        // Height and depth go with the failure so it names its case.
        EXPECT_EQ(texts, c.texts) << c.height << " x " << c.bpp;
    }
}

}  // namespace
}  // namespace dealora
