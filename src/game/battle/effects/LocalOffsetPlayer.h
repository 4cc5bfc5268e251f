#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Pushes its unit sprite off its place by the offset curves times offset (with offsetRelative the offset
// is where the sprite stands at the start; with offsetMode 1 it is pushed from the handed transform's
// position); back in place at the end.
class LocalOffsetPlayer : public EffectPlayer {
public:
    explicit LocalOffsetPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;
};

}  // namespace game
