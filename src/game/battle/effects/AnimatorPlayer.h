#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

// Driven by the track's command word. As it begins: "retarget" points the action at a fallen foe,
// "apply" applies the current action's results, "lock" and "unlock" raise and lower the party's motion
// locks (these four need the context: without one the begin is a NullReferenceException), and "clear" with
// the command option destroys the effect objects under the track that are not on side 1 (without the option
// it destroys those on side 1 at the end). Every frame, unless the word is "hold", each animator under the
// actor gets the value as its float kValueParameter.
class AnimatorPlayer : public EffectPlayer {
public:
    static constexpr const char* kRetargetCommand = "retarget";
    static constexpr const char* kLockCommand = "lock";
    static constexpr const char* kUnlockCommand = "unlock";
    static constexpr const char* kClearCommand = "clear";
    static constexpr const char* kHoldCommand = "hold";
    static constexpr const char* kValueParameter = "effect_value";

    explicit AnimatorPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    EffectActionContext& Context() const;
    // Destroys the objects of the effect-object infos under the track on side 1 (or on any other side).
    void DestroyPieces(bool onSideOne) const;

    bool begun_ = false;
};

}  // namespace game
