#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Fades its targets into the tint colour over the window (out of it with fadeReverse, which also leaves
// the fade keyword on); the acting sprite meanwhile shows the actor amount of black.
class FadeColorPlayer : public EffectPlayer {
public:
    explicit FadeColorPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
};

}  // namespace game
