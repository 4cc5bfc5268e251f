#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Writes the sprite shader vector into every sprite of the list once at the start; other targets are left
// alone and nothing is undone.
class SpriteVectorSetPlayer : public EffectPlayer {
public:
    explicit SpriteVectorSetPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
};

}  // namespace game
