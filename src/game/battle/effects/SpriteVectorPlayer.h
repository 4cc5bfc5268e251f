#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Writes the sprite shader vector into its sprites or the actor, its second and third components scaled by
// the curve's value each tick; the zero vector after the window. An object target is left alone.
class SpriteVectorPlayer : public EffectPlayer {
public:
    explicit SpriteVectorPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
};

}  // namespace game
