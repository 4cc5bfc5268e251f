#pragma once

#include <cstdint>

namespace game {

// A state shown on an object (an id and a sub-id).
struct ShownState {
    std::int32_t id = 0;
    std::int32_t sub = 0;
    bool operator==(const ShownState&) const = default;
};

}  // namespace game
