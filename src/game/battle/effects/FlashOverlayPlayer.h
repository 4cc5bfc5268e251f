#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Lays the flash over its targets: a sprite already flashing keeps its earlier flash, which comes back at
// the end; one without is cleared to no flash.
class FlashOverlayPlayer : public EffectPlayer {
public:
    explicit FlashOverlayPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginSprite(BattleSpriteRenderer* sprite) override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnEndMaterial(eng::Material* material) override;
    void OnEndSprite(BattleSpriteRenderer* sprite) override;
};

}  // namespace game
