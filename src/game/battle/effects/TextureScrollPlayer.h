#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Scrolls the scrolling texture along the two scroll curves over the window; back at rest after it.
class TextureScrollPlayer : public EffectPlayer {
public:
    explicit TextureScrollPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
};

}  // namespace game
