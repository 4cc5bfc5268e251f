#pragma once

#include <cstdint>

namespace game {

// What a permission request hands its callback: its status (0 as the shim makes it).
struct PermissionResult {
    std::int32_t status = 0;
};

}  // namespace game
