#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class RawImage;
class Sprite;
}  // namespace eng

namespace game::owned {

// A picture that shows the texture a sprite is cut from (a member's portrait). Main thread only.
class TextureImageView : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<eng::RawImage> image;

    // The image shows the sprite's texture; nothing without an image or a sprite.
    void SetFromSprite(const eng::Sprite* sprite);

    std::string TypeName() const override { return "owned::TextureImageView"; }
};

}  // namespace game::owned
