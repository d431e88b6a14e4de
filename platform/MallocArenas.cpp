/*
 * Caps glibc malloc at two arenas for the whole process.
 */
#include "platform/MallocArenas.h"

#include <malloc.h>

void shareMallocArenas()
{
    mallopt(M_ARENA_MAX, 2);
}
