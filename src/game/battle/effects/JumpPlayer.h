#pragma once

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The target sprite jumps to the unit of the handed transform and, with the jump flag (flagB), back. By how
// it stands to that unit it jumps along the outward curves (mode 0), hops round the unit on a tilted pivot
// (mode 1) or stands (mode 2); a target level with the unit and less than half its width away hops or stands
// by a coin toss. The tracks of one effect share the jump state of EffectShaderFeatures (done, the unit
// landed on, how many jumps started).
class JumpPlayer : public EffectPlayer {
public:
    static constexpr std::int32_t kJump = 0;
    static constexpr std::int32_t kHop = 1;
    static constexpr std::int32_t kStand = 2;

    explicit JumpPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

    std::int32_t GetMode() const { return mode_; }

private:
    // Where the jump lands: beside the handed sprite, half its width out (the other side when mirrored).
    eng::Vector3 LandingPoint() const;
    void SetUpPath(const eng::AnimationCurve& curveY, bool returning);
    void DecideMode();
    void SetUpHop();
    void Hop(float t, float frame);
    eng::Vector3 PathPoint(float u, const eng::AnimationCurve& x, const eng::AnimationCurve& y) const;

    eng::Vector3 start_;
    eng::Vector3 end_;
    eng::Vector3 hopPoint_;
    eng::Vector3 toHop_;
    eng::Vector3 toTarget_;
    eng::AnimationCurve fallingOut_;
    eng::AnimationCurve fallingBack_;
    float jumpTimer_ = 0.0f;
    float returnTimer_ = 0.0f;
    float waitTimer_ = 0.0f;
    float hopDistance_ = 0.0f;
    // The return and outward flight times (jumpDurationA, B), 0.1 s when not positive.
    float returnTime_ = 0.1f;
    float outwardTime_ = 0.1f;
    BattleSpriteRenderer* handedSprite_ = nullptr;
    eng::Transform* handed_ = nullptr;
    bool jumpBack_ = false;
    bool hopFlag_ = false;
    eng::Ref<eng::GameObject> inner_;
    eng::Ref<eng::GameObject> outer_;
    std::int32_t mode_ = kJump;
};

}  // namespace game
