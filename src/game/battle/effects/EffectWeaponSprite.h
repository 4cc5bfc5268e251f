#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The part of a battle effect that draws the striking weapon: the weapon sprites the effect offers, by
// index, and the renderer that shows the chosen one. Sits on the effect's root or one of its children.
class EffectWeaponSprite : public eng::Component {
public:
    std::vector<eng::Ref<eng::Sprite>> sprites;
    // The renderer; the one on this object when unset.
    eng::Ref<eng::SpriteRenderer> renderer;

    // The renderer shows the sprite at the index; nothing for an index outside the list or no renderer.
    void ShowSprite(std::size_t index);
    // The part's object shown or hidden.
    void SetShown(bool shown);

    std::string TypeName() const override { return "EffectWeaponSprite"; }
};

}  // namespace game
