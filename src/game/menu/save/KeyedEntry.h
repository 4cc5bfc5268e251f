#pragma once

#include <cstdint>

namespace game::save {

// An entry of a keyed list: the key the list matches a target by.
struct KeyedEntry {
    std::int32_t key = 0;
};

}  // namespace game::save
