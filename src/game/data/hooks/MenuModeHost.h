#pragma once

#include <cstdint>

namespace game {

// What a menu input controller's mode provider hands its host: the direction a step moves the host's list
// (+1, -1 or 0). The host does nothing with it unless it overrides the call.
class MenuModeHost {
public:
    virtual ~MenuModeHost() = default;
    virtual void MoveByDirection(std::int32_t /*direction*/) {}
};

}  // namespace game
