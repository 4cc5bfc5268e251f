#pragma once

#include <string>

#include "game/field/actors/SpriteEffect.h"

namespace game {

// The second prefab family of the plain screen effect: it behaves as SpriteEffect.
class SpriteEffectAlt : public SpriteEffect {
public:
    std::string TypeName() const override { return "SpriteEffectAlt"; }
};

}  // namespace game
