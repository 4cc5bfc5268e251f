#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// As the track begins, the context checks the unit of each target sprite (the post-hit check). Nothing
// without a context.
class UnitCheckPlayer : public EffectPlayer {
public:
    explicit UnitCheckPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginSprite(BattleSpriteRenderer* sprite) override;
};

}  // namespace game
