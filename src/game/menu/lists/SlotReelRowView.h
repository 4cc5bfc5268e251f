#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game::lists {

// The parts of one slot reel row: its symbol image and the sprites of the six symbols (0 to 5). The row's
// place is the view's local position and its height the view's rectangle height. Main thread only.
class SlotReelRowView : public eng::MonoBehaviour {
public:
    static constexpr int kSymbolCount = 6;

    // Prefab settings.
    eng::Ref<eng::Image> symbolImage;
    std::array<eng::Ref<eng::Sprite>, kSymbolCount> symbolSprites;

    std::string TypeName() const override { return "lists::SlotReelRowView"; }
};

}  // namespace game::lists
