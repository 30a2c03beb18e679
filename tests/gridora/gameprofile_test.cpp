// What gridora hands the shell: the exact wording of its start checks and
// the sounds of its cues.
#include "gridora/gameprofile.h"

#include "core/platform/sound.h"
#include "core/ui/screen.h"

#include <gtest/gtest.h>

namespace gameprofile_test {

using core::DisplayCheck;

// failedDisplayChecks returns only the checks that fail for a given height and bit depth. At 599
// lines and 32 bits only the resolution check fails, and at 500 lines and 8 bits both fail,
// resolution first.
TEST(GridoraProfile, StartChecksSpeakWithTheGamesExactWords)
{
    // fromUtf8 is needed because the expected wording carries escaped UTF-8 bytes between the two
    // numbers, and the comparison is exact.
    const QString resolution = QString::fromUtf8("Required screen resolution not less 800\xD1\x85" "600");
    const QString colour = QStringLiteral("Required color resolution: High Color 65536.");
    struct Case { int height; int bpp; QStringList texts; QStringList captions; };
    const Case cases[] = {
        {599, 32, {resolution}, {"Change screen resolution"}},
        {500, 8, {resolution, colour}, {"Change screen resolution", "Change color resolution."}},
    };
    for (const auto& c : cases) {
        QStringList texts, captions;
        for (const DisplayCheck& d : core::failedDisplayChecks(gridora::gameProfile().displayChecks, c.height, c.bpp)) {
            texts << d.text;
            captions << d.caption;
        }
        EXPECT_EQ(texts, c.texts) << c.height;
        EXPECT_EQ(captions, c.captions) << c.height;
    }
    EXPECT_EQ(gridora::gameProfile().applicationName, "Gridora");
}

// The profile's sound table maps cue numbers to sound names. The recording backend keeps the name
// and looping flag of the last sound played, so each cue is checked right after it plays.
TEST(GridoraProfile, CuesPlayTheGamesSoundsAndNoneLoops)
{
    auto backend = std::make_shared<core::RecordingSoundBackend>();
    core::SoundPlayer sound(gridora::gameProfile().sounds, backend);
    struct Case { int cue; const char* name; bool loops; };
    const Case cases[] = {{1, "credit", false}, {9, "nocomb", false}, {15, "eshand", false}, {18, "kassa", false}};
    for (const auto& c : cases) {
        sound.play(c.cue);
        EXPECT_EQ(backend->playing, c.name);
        EXPECT_EQ(backend->playingLoops, c.loops) << c.cue;
    }
}

}  // namespace gameprofile_test
