/*
 * Supplies the game's profile to the shell and the folder its card packs are loaded from.
 */
#include "gameprofile.h"

#include "round/cues.h"

#include "core/platform/installpaths.h"

namespace dealora {

const core::GameProfile& gameProfile()
{
    // The profile is a function-local static: it is built on the first call, and every later call
    // returns the same object.
    static const core::GameProfile profile{
        QStringLiteral("Dealora"),
        {QStringLiteral("Required screen resolution not less 800\u0445600"), QStringLiteral("Change screen resolution"),
         QStringLiteral("Required color resolution: High Color 65536."), QStringLiteral("Change color resolution")},
        {{"", "click", "card", "rasd", "select", "bet", "yes", "no", "home", "pay", "zvon", "zvjak", "bonus",
          "bonus1", "halt", "serdze", "gun", "gunno", "gunyes"},
         cueNumber(Cue::Serdze),   // the heartbeat beats on until the next sound
         QStringLiteral("dealora"),
         152000}};
    return profile;
}

QString packFolder() { return core::packFolder(QStringLiteral("dealora")); }

}  // namespace dealora
