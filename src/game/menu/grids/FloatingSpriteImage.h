#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game::grids {

// The picture of one floating sprite of the walking scene. Main thread only.
class FloatingSpriteImage : public eng::MonoBehaviour {
public:
    // Shows the sprite; null leaves the image as it is.
    void SetSprite(eng::Sprite* sprite);

    eng::Ref<eng::Image> image;

    std::string TypeName() const override { return "FloatingSpriteImage"; }
};

}  // namespace game::grids
