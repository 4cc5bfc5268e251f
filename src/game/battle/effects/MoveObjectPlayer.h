#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Carries moveObject along its two curves from the start (the target sprite or a fixed point, with their
// anchor offsets and offsets) to the end (the handed transform or a fixed point), both in the frame of the
// object's layout camera; with moveFaceEnd it turns along the path once time reaches 1. Without moveObject
// every frame logs a warning and nothing moves.
class MoveObjectPlayer : public EffectPlayer {
public:
    explicit MoveObjectPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;

private:
    void Move(const eng::Transform* handed, float time);
};

}  // namespace game
