#pragma once

#include <functional>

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
    // `decrease` while Left is held, else `increase` while Right is; false when neither is held.
    static bool StepHeld(const std::function<void()>& decrease, const std::function<void()>& increase);
};

}  // namespace game
