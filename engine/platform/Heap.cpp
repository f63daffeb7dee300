#include "engine/platform/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <thread>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

/// Free memory at the top of the heap is kept up to this (all of it, in practice) until `ReturnFreeTop`.
constexpr int keptTop = 256 * 1024 * 1024;

/// Has the system back the heap's next `bytes` on a thread of its own.
void FaultInAhead(std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    void* const block = std::malloc(bytes);
    if (!block) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::size_t length = bytes - (first - start) - page;
    // Freed at once: the arena keeps it at its top for the blocks to come, and the thread only asks the
    // system to back those pages, changing no byte.
    std::free(block);
    std::thread([first, length] { ::madvise(reinterpret_cast<void*>(first), length, MADV_POPULATE_WRITE); }).detach();
#else
    static_cast<void>(bytes);
#endif
}

}  // namespace
#endif

void Heap::Configure() {
#if defined(__GLIBC__)
    constexpr int mebibyte = 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    // glibc's largest threshold: a frame, a background or an atlas is held in the arena.
    mallopt(M_MMAP_THRESHOLD, 32 * mebibyte);
    mallopt(M_TRIM_THRESHOLD, keptTop);
    // Most of what a scene's first frame takes from the heap: its blocks then find their pages backed instead
    // of faulting them in one by one, a third of a sprite's decode and much of the first draw. No more: a
    // page backed and never used is paid again when the process ends (16 MiB was 1.3 ms slower end to end).
    FaultInAhead(8 * mebibyte);
#endif
}

void Heap::MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // The sprites and frames it would map are megabytes; the driver's per-frame buffers stay below.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

void Heap::ReturnFreeTop() {
#if defined(__GLIBC__)
    // glibc's free hands the top back past the trim threshold when it frees a block of 64 KiB or more;
    // `malloc_trim` would also hand back every free page inside the heap.
    constexpr std::size_t triggeringBlock = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, 0);
    std::free(std::malloc(triggeringBlock));
    mallopt(M_TRIM_THRESHOLD, keptTop);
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
