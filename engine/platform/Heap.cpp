#include "engine/platform/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void Heap::UseOneArena() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Heap::ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::size_t Heap::InUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

std::size_t Heap::Held() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return heap.arena + heap.hblkhd;
#else
    return 0;
#endif
}

}  // namespace engine
