#pragma once

#include <cstdint>

namespace game {

class InputAction;

// The keys of the count pickers (a count stepped with Left and Right, Up and Down only restarting the
// repeat), read from the input manager; without one no key is down.
class CountKeys {
public:
    CountKeys() = delete;

    static bool Pressed(const InputAction& action);
    static bool Held(const InputAction& action);
    // Any of the four directions pressed this frame.
    static bool AnyDirectionPressed();
    // -1 while Left is held, else 1 while Right is, else 0.
    static std::int32_t HeldStep();
};

}  // namespace game
