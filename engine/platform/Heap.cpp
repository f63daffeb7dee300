#include "engine/platform/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void Heap::Configure() {
#if defined(__GLIBC__)
    constexpr int mebibyte = 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    // glibc's largest threshold: a frame, a background or an atlas is held in the arena.
    mallopt(M_MMAP_THRESHOLD, 32 * mebibyte);
    mallopt(M_TRIM_THRESHOLD, 256 * mebibyte);
#endif
}

void Heap::MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // The sprites and frames it would map are megabytes; the driver's per-frame buffers stay below.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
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
