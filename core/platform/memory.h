#pragma once
// The memory a closed window held (decoded pictures, a chart) goes back to
// the system: the C library would otherwise keep it for allocations that
// seldom come, and the game would stay as large as its largest window.

namespace core {

void giveBackFreedMemory();

}  // namespace core
