// What dealora hands the shell: the exact wording of its start checks and
// the sounds of its cues.
#include "dealora/gameprofile.h"
#include "dealora/round/cues.h"

#include "core/platform/sound.h"
#include "core/ui/screen.h"

#include <gtest/gtest.h>

namespace gameprofile_test {

using core::DisplayCheck;

// The two cases fail the checks in different ways. A height of 599 at 32 bits fails only the
// resolution check. A height of 500 at 8 bits fails both. The expected lists put the resolution
// text and caption first.
TEST(DealoraProfile, StartChecksSpeakWithTheGamesExactWords)
{
    // The literal is split after the escaped bytes because a hex escape swallows every hex digit
    // that follows it, so "600" written straight after would become part of the escape.
    const QString resolution = QString::fromUtf8("Required screen resolution not less 800\xD1\x85" "600");
    const QString colour = QStringLiteral("Required color resolution: High Color 65536.");
    struct Case { int height; int bpp; QStringList texts; QStringList captions; };
    const Case cases[] = {
        {599, 32, {resolution}, {"Change screen resolution"}},
        {500, 8, {resolution, colour}, {"Change screen resolution", "Change color resolution"}},
    };
    for (const auto& c : cases) {
        QStringList texts, captions;
        // failedDisplayChecks gives only the checks that this height and colour depth fail, so a
        // case that passes a check adds nothing for it to either list.
        for (const DisplayCheck& d : core::failedDisplayChecks(dealora::gameProfile().displayChecks, c.height, c.bpp)) {
            texts << d.text;
            captions << d.caption;
        }
        EXPECT_EQ(texts, c.texts) << c.height;
        EXPECT_EQ(captions, c.captions) << c.height;
    }
    EXPECT_EQ(dealora::gameProfile().applicationName, "Dealora");
}

TEST(DealoraProfile, CuesPlayTheGamesSoundsAndTheHeartbeatLoops)
{
    auto backend = std::make_shared<core::RecordingSoundBackend>();
    // The player sends every sound to the recording backend, whose playing name and loop flag
    // record the last request.
    core::SoundPlayer sound(dealora::gameProfile().sounds, backend);
    using dealora::Cue;
    struct Case { Cue cue; const char* name; bool loops; };
    // There are eighteen cues, each expected to play the sound spelled as the cue in lower case.
    // Serdze is the only one expected to loop.
    const Case cases[] = {{Cue::Click, "click", false}, {Cue::Card, "card", false},   {Cue::Rasd, "rasd", false},
                          {Cue::Select, "select", false}, {Cue::Bet, "bet", false},   {Cue::Yes, "yes", false},
                          {Cue::No, "no", false},         {Cue::Home, "home", false}, {Cue::Pay, "pay", false},
                          {Cue::Zvon, "zvon", false},     {Cue::Zvjak, "zvjak", false}, {Cue::Bonus, "bonus", false},
                          {Cue::Bonus1, "bonus1", false}, {Cue::Halt, "halt", false}, {Cue::Serdze, "serdze", true},
                          {Cue::Gun, "gun", false},       {Cue::Gunno, "gunno", false}, {Cue::Gunyes, "gunyes", false}};
    for (const auto& c : cases) {
        dealora::playCue(sound, c.cue);
        // Checking right after each cue means a cue that played nothing would leave the previous
        // cue's name in place and fail here.
        EXPECT_EQ(backend->playing, c.name);
        EXPECT_EQ(backend->playingLoops, c.loops) << c.name;
    }
}

}  // namespace gameprofile_test
