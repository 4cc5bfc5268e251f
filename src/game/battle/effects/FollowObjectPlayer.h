#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// An object that follows the target sprite at an anchor and an offset while the track runs: made from
// followCreatePrefab (mode 0), the existing followExisting (1) or an empty object showing followFrames one
// after the other, followFrameTime seconds each, round and round (2). The acting character's saved value
// may pick a variant placement. Modes 0 and 2 destroy their object at the end; mode 1 leaves it.
class FollowObjectPlayer : public EffectPlayer {
public:
    // The name of the object mode 2 makes.
    static constexpr const char* kFrameObjectName = "follow_frames";

    explicit FollowObjectPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

    eng::GameObject* GetObject() const { return object_.get(); }
    std::int32_t GetFrame() const { return frame_; }

private:
    void Follow();

    eng::Ref<eng::GameObject> object_;
    std::int32_t anchorCode_ = 0;
    eng::Vector3 offset_;
    eng::Vector3 rotation_;
    eng::Vector3 scale_{1.0f, 1.0f, 1.0f};
    float extraX_ = 0.0f;
    float frameTimer_ = 0.0f;
    std::int32_t frame_ = 0;
};

}  // namespace game
