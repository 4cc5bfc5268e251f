#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Lays the overlay texture over its targets with its seven values and mode, its colour scaled by the
// curve's value each tick; it stays after the window.
class OverlayTexturePlayer : public EffectPlayer {
public:
    explicit OverlayTexturePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
};

}  // namespace game
