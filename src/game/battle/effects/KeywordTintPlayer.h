#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Tints its targets with the tint colour for the window.
class KeywordTintPlayer : public EffectPlayer {
public:
    explicit KeywordTintPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnEndMaterial(eng::Material* material) override;
};

}  // namespace game
