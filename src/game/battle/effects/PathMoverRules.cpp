/*
 * Stateless helpers that derive path curves and end-point drops from keyframes and sprite bounds,
 * returning new values and leaving their inputs unchanged.
 */
#include "game/battle/effects/PathMoverRules.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MathUtil.h"

namespace game {

eng::AnimationCurve PathMoverRules::FallingCurve(const eng::AnimationCurve& curve) {
    std::vector<eng::Keyframe> keys = curve.keys();
    // A curve without keys has no last key to negate, and back() on an empty vector is undefined.
    if (keys.empty())
        return curve;
    // Only the final value flips: values 0, 3, 1 become 0, 3, -1, which the mover's negated
    // reading turns into 0, -3, 1.
    keys.back().value = -keys.back().value;
    return eng::AnimationCurve(std::move(keys));
}

eng::Vector3 PathMoverRules::Drop(const BattleSpriteRenderer& sprite) {
    constexpr float kRaisedLift = 4.0f;
    const float half = sprite.GetSpriteBounds().size.y / 2.0f;
    // Bounds 40 high give 20, or 16 when raised.
    return {0.0f, sprite.raised ? half - kRaisedLift : half, 0.0f};
}

eng::Vector3 PathMoverRules::HandedOrTargetDrop(const eng::Transform* handed,
                                                const BattleSpriteRenderer* target) {
    if (handed != nullptr)
        if (const auto* carried = handed->gameObject()->GetComponent<BattleSpriteRenderer>();
            carried != nullptr && carried->raised)
            return Drop(*carried);
    return target != nullptr ? Drop(*target) : eng::Vector3::zero();
}

float PathMoverRules::Between(float value, float from, float to) {
    return MathUtil::Remap(value, 0.0f, 1.0f, from, to);
}

}  // namespace game
