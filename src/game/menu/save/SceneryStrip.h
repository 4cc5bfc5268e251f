#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class SceneryScroller;

// The two tiles of the parade's scenery and the images that show its one sprite. Main thread only.
class SceneryStrip : public eng::Component {
public:
    // Both images show the viewer's scenery sprite; every tile is sized to the sprite's pixels × 6.25, tile 0
    // at the origin and each later tile directly left of the one before; the scroller's tile end is the final
    // tile's position. Without the sprite nothing changes (one error names it); missing tiles are skipped.
    void Layout();

    const std::vector<eng::Ref<eng::RectTransform>>& Tiles() const { return tiles; }

    // Scene settings.
    eng::Ref<SceneryScroller> scroller;
    std::vector<eng::Ref<eng::RectTransform>> tiles;
    std::vector<eng::Ref<eng::Image>> images;

    std::string TypeName() const override { return "SceneryStrip"; }
};

}  // namespace game
