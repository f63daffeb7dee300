#pragma once

#include <cstddef>

namespace engine {

/// The allocator's handling of the program's memory. A scene's sprites are large blocks decoded on worker
/// threads and let go with the scene; left to glibc's defaults each thread frees them into an arena of its
/// own, and resident memory climbs with every change of scene. And a software-rendered frame takes and frees
/// a picture-sized temporary for each stretched quad: as a mapping of its own, each costs its page faults
/// again, frame after frame.
class Heap {
public:
    /// Every thread allocates from one arena, where what one frees the next block of any thread takes, and
    /// large blocks come from that arena too, their memory kept for the next. The arena's
    /// first 8 MiB are backed by the system on a thread of its own meanwhile, so that a scene's first frame
    /// does not fault its pages in one by one. Called once, before any other thread starts.
    static void Configure();
    /// For a window drawn through a video driver: large blocks are mapped on their own from then on. The
    /// driver keeps its textures' pixels in large blocks that live as long as their scene; in the arena,
    /// between the sprites' decodes and the driver's per-frame buffers, they leave holes that later blocks do
    /// not fit, and the memory held climbs scene after scene. A software renderer keeps the arena's reuse.
    static void MapLargeBlocksApart();
    /// Hands the free top of the heap back to the system (after a scene's sprites were let go). Free pages
    /// inside it are kept: the next scene's blocks take them again, and pages handed back would each be
    /// faulted in anew, resident memory creeping up for minutes of play to where it was.
    static void ReturnFreeTop();
    /// Bytes taken from the allocator and not yet freed; 0 where that is not known.
    static std::size_t InUse();
    /// Bytes the allocator holds from the system, in use or free; 0 where that is not known.
    static std::size_t Held();
};

}  // namespace engine
