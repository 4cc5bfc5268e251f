#pragma once

namespace game {

// The platform facts the input services ask for.
class PlatformInfo {
public:
    PlatformInfo() = delete;

    // The controller family reported by the platform service (InputServiceHooks::controllerFamily).
    static int GetPlatformValue();
};

}  // namespace game
