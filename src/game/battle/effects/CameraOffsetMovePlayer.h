#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Carries offsetObject through a battle camera's frame (the camera of its layout code): from where it
// stands to offset (from its start with offsetLocal; mirrored in x for a mirrored effect unless the object
// mirrors by its scale), x and y along their own curves.
class CameraOffsetMovePlayer : public EffectPlayer {
public:
    explicit CameraOffsetMovePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    eng::GameObject& Moved() const;

    eng::Vector3 start_;
};

}  // namespace game
