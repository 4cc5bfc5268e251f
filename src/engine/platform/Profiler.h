#pragma once

#include <cstdint>

namespace eng {

// The memory profiler's figures. The host has no allocator count of its own: the figure is what the host
// or a test set, 0 until then and again after the engine shuts down.
class Profiler {
public:
    // Bytes allocated in all; 0 unless the host or a test set a figure.
    static std::int64_t GetTotalAllocatedMemoryLong();
    static void SetTotalAllocatedMemoryLong(std::int64_t bytes);
};

}  // namespace eng
