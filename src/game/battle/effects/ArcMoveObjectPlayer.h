#pragma once

#include <cstdint>

#include "game/battle/effects/ArcMovePlayer.h"

namespace game {

// The arc carrying the transform handed at begin instead of the target sprite.
class ArcMoveObjectPlayer : public ArcMovePlayer {
public:
    explicit ArcMoveObjectPlayer(std::int32_t kind) : ArcMovePlayer(kind) {}

protected:
    eng::Transform* MovedBy(eng::Transform* handed) const override { return handed; }
};

}  // namespace game
