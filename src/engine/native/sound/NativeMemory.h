#pragma once

#include <cstddef>

namespace eng {

// Blocks of unmanaged memory, as the runtime's marshalling hands them out: the game copies asset bytes into a
// block, passes its address to a native library and frees it later. Every block's size is remembered, so the
// native stand-ins read a block by the size it really has instead of trusting a length inside its data.
// Blocks belong to the running engine: those still allocated when it shuts down are freed with it.
// Main thread only.
class NativeMemory {
public:
    // A new zero-filled block of `size` bytes (a block of 0 bytes is valid and distinct).
    static void* Alloc(std::size_t size);
    // Frees a block; null is ignored. ArgumentException for an address that is no live block (a double free).
    static void Free(void* block);
    // The block's size, 0 when the address is no live block.
    static std::size_t SizeOf(const void* block);
    static bool IsAllocated(const void* block);
    static std::size_t LiveBlockCount();
};

}  // namespace eng
