#include "memory.h"

#include <malloc.h>

namespace core {

// The heap gives large blocks back by itself; the small ones it compacts.
void giveBackFreedMemory() { _heapmin(); }

}  // namespace core
