#pragma once

#include <cmath>

/// Where this process's memory goes at one moment, in megabytes: what the kernel counts resident, split by mapping,
/// beside what the allocator hands out and what the game's own texture and sound counts say they hold.
namespace tovik::bench {

struct MemoryUse {
    /// Resident in all (VmRSS).
    double resident = std::nan("");
    /// Resident pages of the graphics driver's files (its code and data), and of every other file mapped.
    double driverFiles = std::nan("");
    double otherFiles = std::nan("");
    /// Resident pages of anonymous mappings: the heap, the blocks mapped apart, the stacks.
    double anonymous = std::nan("");
    /// Bytes the allocator has handed out and not had back (mallinfo2: its arenas and the blocks mapped apart).
    double heapInUse = std::nan("");
    /// Textures as the graphics side holds them (the software driver keeps them in this process's heap).
    double textures = std::nan("");
    /// Pixels of textures kept on the processor beside their textures.
    double keptPictures = std::nan("");
    /// Decoded sounds.
    double sounds = std::nan("");
};

/// Measures now, once the graphics driver has drawn what it was given and the allocator has handed what it keeps free
/// back to the system, so that the figures count what is held.
[[nodiscard]] MemoryUse measureMemory();

} // namespace tovik::bench
