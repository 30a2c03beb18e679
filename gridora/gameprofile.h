#pragma once
// Who gridora is to the shell: its name, the wording of its start checks,
// its sound effects by cue and its tune.

#include "core/ui/gamestart.h"

namespace gridora {

const core::GameProfile& gameProfile();

}  // namespace gridora
