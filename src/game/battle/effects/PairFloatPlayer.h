#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Writes its two values into the effect shaders' pair of floats at the start.
class PairFloatPlayer : public EffectPlayer {
public:
    explicit PairFloatPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
};

}  // namespace game
