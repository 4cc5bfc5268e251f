#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Turns the effect shaders' timed switch on once switchDelay of its own clock has passed, for
// switchOnTime; off at the end.
class TimedSwitchPlayer : public EffectPlayer {
public:
    explicit TimedSwitchPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;

private:
    float delayTimer_ = 0.0f;
    float onTimer_ = 0.0f;
    bool on_ = false;
};

}  // namespace game
