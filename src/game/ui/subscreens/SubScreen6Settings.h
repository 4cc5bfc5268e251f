#pragma once

#include <cstdint>

namespace game {

// The values sub-screen 6 opens with.
struct SubScreen6Settings {
    bool firstFlag = false;
    bool secondFlag = true;
    std::int32_t index = 0;
};

}  // namespace game
