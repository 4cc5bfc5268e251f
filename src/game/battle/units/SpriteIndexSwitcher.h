#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

namespace game {

// Shows one of a list of sprites on a renderer by its number; a negative number, one beyond the list or an
// empty list changes nothing.
class SpriteIndexSwitcher : public eng::MonoBehaviour {
public:
    void Show(std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= sprites.size() || renderer == nullptr)
            return;
        renderer->set_sprite(sprites[static_cast<std::size_t>(index)].get());
        shown = index;
    }
    eng::Ref<eng::SpriteRenderer> renderer;
    std::vector<eng::Ref<eng::Sprite>> sprites;
    std::int32_t shown = -1;
    std::string TypeName() const override { return "SpriteIndexSwitcher"; }
};

}  // namespace game
