#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
}  // namespace eng

namespace game {

// As the track begins (once per target material), the context shows sprite number actorSpriteIndex on the
// sprite actor. The context is required: without one the begin is a NullReferenceException.
class SpriteIndexPlayer : public EffectPlayer {
public:
    explicit SpriteIndexPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
};

}  // namespace game
