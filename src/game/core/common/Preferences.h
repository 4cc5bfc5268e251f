#pragma once

#include <string>

namespace game {

// One on/off setting kept in the player preferences under a fixed key: 0 means on, 1 off, and a key never
// written reads as on.
class Preferences {
public:
    Preferences() = delete;

    static constexpr const char* kKey = "kestrel.common.enabled";
    static constexpr int kOn = 0;
    static constexpr int kOff = 1;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

}  // namespace game
