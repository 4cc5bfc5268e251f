#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Slides its target by offset over edgeDuration of its own clock (x and y along the offset curves; a
// duration of 0 or less jumps), fading out the edges it has moved past by the margins; edges and place as
// before at the end.
class EdgeFadeSlidePlayer : public EffectPlayer {
public:
    explicit EdgeFadeSlidePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
    void OnEndTransform(eng::Transform* transform) override;
    // 1 while p has not passed the limit, then falling by the distance past it over the size.
    static float EdgeFactor(float limit, float p, float size);

private:
    eng::Vector2 start_;
    eng::Vector2 end_;
    eng::Vector2 current_;
    eng::Vector2 size_;
    float elapsed_ = 0.0f;
};

}  // namespace game
