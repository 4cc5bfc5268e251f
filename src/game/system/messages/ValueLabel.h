#pragma once

#include <cstdint>
#include <string>

namespace game {

// A numeric value and the label a screen shows for it.
struct ValueLabel {
    std::int32_t value = 0;
    std::string label;
};

}  // namespace game
