#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/field/actors/SpriteEffect.h"

namespace game {

struct OnceEffect;

// The sprite effect that shows its animation once (the sample's short battle entry, "entry_flash"): its
// show starts the state from its beginning and a new PlayOnceThenHide over its animator, which its done
// checks step, one step a check; while the routine runs the effect advances its animator each frame. It is
// done once the routine has ended: the state played to its end and the effect's object hidden, so the picture
// does not linger while the battle gets ready, or stopped early by Stop, the object left shown. Before it is
// shown the done check is the plain sprite effect's. Main thread only.
class OnceSpriteEffect : public SpriteEffect {
public:
    // A once sprite effect prefab: an animator with the default state (not looping), a sprite renderer and
    // the effect.
    static void BuildPrefab(eng::GameObject* root);

    void Show() override;
    // Only while shown and playing, its animator advances by the frame time (the sprite effect's step).
    void Update() override;
    bool IsDone(EffectTarget* target) override;
    // The running routine ends at its next step; nothing when none runs.
    void Stop();
    // Shown and its routine not ended yet.
    bool IsPlaying() const { return routine_.has_value() && !ended_; }
    void Release() override;

    std::string TypeName() const override { return "OnceSpriteEffect"; }

private:
    std::shared_ptr<OnceEffect> once_;
    std::optional<eng::Routine> routine_;
    bool ended_ = false;
};

}  // namespace game
