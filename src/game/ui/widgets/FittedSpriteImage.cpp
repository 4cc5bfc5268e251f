/*
 * Assigns a sprite, remembers the scale and resizes the image's rectangle to fit; an image without
 * such a rectangle gets the sprite only.
 */
#include "game/ui/widgets/FittedSpriteImage.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

void FittedSpriteImage::SetSprite(eng::Sprite* sprite, std::int32_t scale) {
    image->set_sprite(sprite);
    scale_ = scale;
    auto* rect = dynamic_cast<eng::RectTransform*>(image->transform());
    if (rect == nullptr)
        return;
    const float factor = static_cast<float>(scale);
    // A 32 by 16 sprite at scale 2 gives 64 by 32.
    rect->set_sizeDelta(sprite != nullptr
                            ? eng::Vector2{sprite->rect().width * factor, sprite->rect().height * factor}
                            : eng::Vector2{0.0f, 0.0f});
}

}  // namespace game
