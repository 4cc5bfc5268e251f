#pragma once

#include <cstdint>

namespace game {

class InputAction;

// One step of an automatic input demonstration: press an action (kind 0) or wait (kind 2).
struct AutoInputStep {
    static constexpr std::int32_t kPress = 0;
    static constexpr std::int32_t kWait = 2;

    std::int32_t kind = kWait;
    float seconds = 0.0f;
    const InputAction* action = nullptr;
};

}  // namespace game
