#pragma once
// Reads and writes the kept values (keptvalues.h) through the settings
// store shared with the video poker game.

#include "gridora/persist/keptvalues.h"

namespace gridora {

// The stored values as a run starts with them: missing or malformed ones
// read as their defaults, then sanitized().
KeptValues readKeptValues();

// Writes every value in the store's order and saves; false when the file
// could not be written (the store logs why).
bool writeKeptValues(const KeptValues& values);

}  // namespace gridora
