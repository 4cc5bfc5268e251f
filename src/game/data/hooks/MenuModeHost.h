#pragma once

#include <cstdint>

namespace game {

// What a menu input controller's mode provider hands its host: the direction a step moves the host's list
// (+1, -1 or 0), and the host's flags it asks. The host does nothing with a direction and sets no flag unless
// it overrides the call.
class MenuModeHost {
public:
    virtual ~MenuModeHost() = default;
    virtual void MoveByDirection(std::int32_t /*direction*/) {}
    virtual bool IsFlagSet(std::int32_t /*flag*/) const { return false; }
};

}  // namespace game
