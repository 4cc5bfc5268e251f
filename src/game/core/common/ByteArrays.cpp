/*
 * Compares byte arrays and cuts ranges out of them, sharing the original array instead of copying
 * it when the range covers it whole.
 */
#include "game/core/common/ByteArrays.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"

namespace game {

bool ByteArrays::Equal(const Bytes* a, const Bytes* b) {
    // Two null pointers are equal here, so the test below meets at most one null.
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr || a->size() != b->size())
        return false;
    return std::equal(a->begin(), a->end(), b->begin());
}

std::shared_ptr<const ByteArrays::Bytes> ByteArrays::Slice(const std::shared_ptr<const Bytes>& array,
                                                           int offset, int count) {
    if (array == nullptr)
        throw eng::ArgumentNullException("ByteArrays::Slice was given no array");
    const auto length = static_cast<long long>(array->size());
    if (offset < 0 || offset >= length)
        throw eng::ArgumentOutOfRangeException("ByteArrays::Slice: the offset " + std::to_string(offset) +
                                               " is outside the array of " + std::to_string(length) +
                                               " bytes");
    // The subtraction tests the range without forming offset + count as an int, which could
    // overflow: with length 10 and offset 8, a count of 3 fails because only 2 bytes are left.
    if (count < 0 || length - offset < count)
        throw eng::ArgumentOutOfRangeException(
            "ByteArrays::Slice: the count " + std::to_string(count) + " from offset " +
            std::to_string(offset) + " runs past the array of " + std::to_string(length) + " bytes");
    if (offset == 0 && count == length)
        return array;
    return std::make_shared<const Bytes>(array->begin() + offset, array->begin() + offset + count);
}

}  // namespace game
