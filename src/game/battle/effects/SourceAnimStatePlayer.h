#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}

namespace game {

// Every frame (once per target transform) hands the context the source's animation state: on while the
// track's value is above 0.5 (the battle's context puts a foe source's animator into its state 20, or back to
// 0). The context is required: without one the apply is a NullReferenceException.
class SourceAnimStatePlayer : public EffectPlayer {
public:
    explicit SourceAnimStatePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
};

}  // namespace game
