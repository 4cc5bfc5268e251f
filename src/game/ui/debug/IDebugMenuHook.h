#pragma once

#include <cstdint>

namespace eng {
class Component;
}

namespace game {

class MainSceneOwner;

// What the debug menu's hook object (a target slot the field fills while it runs) does with the numbers a
// debug page hands it, and the main scene's root it reaches. Main thread only.
class IDebugMenuHook {
public:
    virtual ~IDebugMenuHook() = default;
    virtual void RunNumber(std::int32_t value) = 0;
    virtual void RunNumbers(std::int32_t first, std::int32_t second) = 0;
    // Three numbers with the page's log view (the overlay's battle log; may be null).
    virtual void RunLogNumbers(eng::Component* logView, std::int32_t first, std::int32_t second,
                               std::int32_t third) = 0;
    // The main scene set's root; null when none runs.
    virtual MainSceneOwner* GetMainRoot() = 0;
};

}  // namespace game
