/*
 * Builds gridora's shell profile once, as a function-local static, and returns a reference to it:
 * the game name, four start-check messages, the sound-effect cue names and the tune entry.
 */
#include "gameprofile.h"

namespace gridora {

const core::GameProfile& gameProfile()
{
    static const core::GameProfile profile{
        QStringLiteral("Gridora"),
        {QStringLiteral("Required screen resolution not less 800\u0445600"), QStringLiteral("Change screen resolution"),
         QStringLiteral("Required color resolution: High Color 65536."), QStringLiteral("Change color resolution.")},
        {{"", "credit", "card", "razd", "select", "menu", "es", "no", "home", "nocomb", "zvon", "zvjak", "bonus",
          "bonus1", "halt", "eshand", "nomany", "oo", "kassa"},
         0,   // no effect loops
         QStringLiteral("gridora"),
         155000}};
    return profile;
}

}  // namespace gridora
