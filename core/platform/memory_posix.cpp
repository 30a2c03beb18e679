/*
 * Hands freed heap memory back through glibc's malloc_trim; elsewhere does nothing.
 */
#include "memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace core {

void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace core
