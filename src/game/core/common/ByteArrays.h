#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// Comparing and cutting byte arrays. An array is held by pointer so that "none" and "the same array" can be
// told apart from an equal copy.
class ByteArrays {
public:
    using Bytes = std::vector<std::uint8_t>;

    ByteArrays() = delete;

    // True for the same array, false when either is none or the lengths differ, else byte by byte.
    static bool Equal(const Bytes* a, const Bytes* b);
    // `count` bytes from `offset`: the array itself when that is all of it, else a new array.
    // ArgumentNullException for none; ArgumentOutOfRangeException naming the offset when it is negative or
    // not inside the array (so an empty array has no slice at all), naming the count when it is negative or
    // runs past the end.
    static std::shared_ptr<const Bytes> Slice(const std::shared_ptr<const Bytes>& array, int offset,
                                              int count);
};

}  // namespace game
