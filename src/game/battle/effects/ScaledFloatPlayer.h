#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Drives the effect shaders' scaled value by the curve's value times floatScale; 0 after the window.
class ScaledFloatPlayer : public EffectPlayer {
public:
    explicit ScaledFloatPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
};

}  // namespace game
