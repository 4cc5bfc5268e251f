#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Hands the texture of its unit sprite's sprite to the effect object's own renderer, as its scrolling
// texture.
class TextureCopyPlayer : public EffectPlayer {
public:
    explicit TextureCopyPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
};

}  // namespace game
