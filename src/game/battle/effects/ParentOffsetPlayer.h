#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Moves the parent of its unit sprite, so that everything attached to the unit moves with it: from where
// the parent stands by offsetEnd, x and y along their own curves (local or world space by offsetLocal), and
// back at the end. A sprite without a parent is an error of the effect data.
class ParentOffsetPlayer : public EffectPlayer {
public:
    explicit ParentOffsetPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    void Place(const eng::Vector3& position);

    eng::Ref<eng::Transform> parent_;
    eng::Vector3 start_;
};

}  // namespace game
