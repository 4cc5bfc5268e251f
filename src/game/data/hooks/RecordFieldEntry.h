#pragma once

#include <cstdint>

namespace game {

// The entry a record field provider reads its defaults from: a flags word, three values and two
// references a concrete provider fills.
struct RecordFieldEntry {
    std::uint32_t flags = 0;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    const void* referenceA = nullptr;
    const void* referenceB = nullptr;
};

}  // namespace game
