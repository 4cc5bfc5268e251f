#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace game::grids {

class ScrollingBackdrop;

// The pieces of the scrolling landscape and the two images that show its one sprite. Main thread only.
class BackdropStrip : public eng::MonoBehaviour {
public:
    // Gives both images the viewer's backdrop sprite, sizes every piece to the sprite's pixels × 6.25 and
    // lays the pieces out leftwards from piece 0 at the origin, each one piece width left of the one
    // before; the backdrop's left end is the final piece's position. Without the sprite, or with fewer
    // than two images, the strip stays as it is and one error names what is missing.
    void LoadAndLayout();

    // Scene settings.
    eng::Ref<ScrollingBackdrop> backdrop;
    std::vector<eng::Ref<eng::RectTransform>> pieces;
    std::vector<eng::Ref<eng::Image>> images;

    std::string TypeName() const override { return "BackdropStrip"; }
};

}  // namespace game::grids
