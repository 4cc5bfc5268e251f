#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// As the track begins, the context hands behaviourFlag and behaviourValue to the condition behaviours of
// each target sprite's unit. Nothing without a context.
class BehaviourValuePlayer : public EffectPlayer {
public:
    explicit BehaviourValuePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginSprite(BattleSpriteRenderer* sprite) override;
};

}  // namespace game
