#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
}  // namespace eng

namespace game {

// Shows one of its six sprites in the first sheet slot of targetObject's particle system as the track
// begins: the number the context's variation list holds at spriteIndex (1 to 6; any other number shows
// none), or a random one of the six when the list is shorter. Nothing without a context.
class MultiSpritePlayer : public EffectPlayer {
public:
    explicit MultiSpritePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
};

}  // namespace game
