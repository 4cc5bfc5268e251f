#pragma once

#include <cstdint>

#include "game/battle/effects/ArcMovePlayer.h"

namespace game {

// The arc onto another unit; handed the target sprite's own transform it only hops in place (arcHopInPlace:
// the parabola over the start, x unchanged; without it nothing moves).
class ArcHopPlayer : public ArcMovePlayer {
public:
    explicit ArcHopPlayer(std::int32_t kind) : ArcMovePlayer(kind) {}

    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
};

}  // namespace game
