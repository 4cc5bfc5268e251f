#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// The optional sprite part of a battle effect: the sprite renderer of the effect that a variant's rules may
// take away while the rest of the effect plays (BattleRules::HidesEffectPart). Sits on the effect's root.
class EffectSpritePart : public eng::Component {
public:
    // The part's renderer; the one on this object when unset.
    eng::Ref<eng::SpriteRenderer> part;

    // Clears the part's sprite; nothing when there is no part.
    void ClearSprite();

    std::string TypeName() const override { return "EffectSpritePart"; }
};

}  // namespace game
