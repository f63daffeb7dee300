#pragma once

#include <cstddef>

namespace engine {

/// The allocator's handling of the program's memory. A scene's sprites are large blocks decoded on worker
/// threads and let go with the scene; left to glibc's defaults each thread frees them into an arena of its
/// own, and resident memory climbs with every change of scene.
class Heap {
public:
    /// Every thread allocates from one arena, where `ReturnFreePages` reaches what they freed. Called once,
    /// before any thread starts.
    static void UseOneArena();
    /// Hands the free pages of the heap back to the system (after a scene's sprites were let go).
    static void ReturnFreePages();
    /// Bytes taken from the allocator and not yet freed; 0 where that is not known.
    static std::size_t InUse();
    /// Bytes the allocator holds from the system, in use or free; 0 where that is not known.
    static std::size_t Held();
};

}  // namespace engine
