#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
}

namespace game {

// Plays the sound effect seId as the track begins (once per target material); nothing without a sound
// manager.
class SoundPlayer : public EffectPlayer {
public:
    explicit SoundPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
};

}  // namespace game
