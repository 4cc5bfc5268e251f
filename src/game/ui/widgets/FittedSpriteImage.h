#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game {

// An image sized to its sprite: the sprite's rectangle times the scale, or nothing for no sprite.
class FittedSpriteImage : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> image;

    // The image must exist (a missing one is the null-reference error).
    void SetSprite(eng::Sprite* sprite, std::int32_t scale);
    std::int32_t scale() const { return scale_; }

    std::string TypeName() const override { return "FittedSpriteImage"; }

private:
    std::int32_t scale_ = 1;
};

}  // namespace game
