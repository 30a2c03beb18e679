#pragma once
// Who dealora is to the shell: its name, the wording of its start checks,
// its sound effects by cue and its tune; and where its card packs lie.

#include "core/ui/gamestart.h"

namespace dealora {

const core::GameProfile& gameProfile();

// The one folder the game loads card packs from (core::packFolder).
QString packFolder();

}  // namespace dealora
