#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Quaternion.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Turns its targets to the fixed rotation rotationEuler (degrees) for the window and back after it.
class FixedRotationPlayer : public EffectPlayer {
public:
    explicit FixedRotationPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    std::map<const eng::Transform*, eng::Quaternion> saved_;
};

}  // namespace game
