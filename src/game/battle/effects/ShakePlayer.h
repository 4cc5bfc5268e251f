#pragma once

#include <cstdint>
#include <map>

#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Shakes its targets by a new random offset each tick, whole units from -a to a - 1 on each axis (a is
// paramFloat truncated: below 1 nothing moves); the curve does not scale it. Each target keeps its own
// offset, taken off again before the next and at the end. The draws come from the player's own generator, so
// shaking leaves the battle's random rolls as they were.
class ShakePlayer : public EffectPlayer {
public:
    explicit ShakePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    static constexpr int kSeed = 20;

    std::map<const eng::Transform*, eng::Vector2Int> offsets_;
    // A generator of its own: a shake is only a look and must not move the battle's rolls.
    eng::RandomGenerator random_{kSeed};
};

}  // namespace game
