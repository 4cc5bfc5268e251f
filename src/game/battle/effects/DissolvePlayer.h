#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Dissolves its targets through the dissolve texture, the level following the dissolve curve over the
// window.
class DissolvePlayer : public EffectPlayer {
public:
    explicit DissolvePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
};

}  // namespace game
