#pragma once

#include <cstdint>

namespace game {

// What the debug menu's hook object (a target slot the field fills while it runs) does with the numbers a
// debug page hands it. Main thread only.
class IDebugMenuHook {
public:
    virtual ~IDebugMenuHook() = default;
    virtual void RunNumber(std::int32_t value) = 0;
    virtual void RunNumbers(std::int32_t first, std::int32_t second) = 0;
};

}  // namespace game
