#pragma once
// The game's questions as their boxes show them, and the asker new tables
// put them to.

#include "core/session/asker.h"
#include "questions.h"

namespace dealora {

// The question as its box shows it: the resets in a "Warning" box.
core::Question question(Question question);

// The asker new tables talk to instead of their own message boxes (tests
// put in a scripted one); nullptr: their own again.
core::Asker* replacedAsker();
void replaceAsker(core::Asker* asker);

}  // namespace dealora
