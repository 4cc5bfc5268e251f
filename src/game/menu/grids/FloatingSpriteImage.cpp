/*
 * Swaps the sprite on a UI image, doing nothing if the sprite is null or the image has gone.
 */
#include "game/menu/grids/FloatingSpriteImage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game::grids {

void FloatingSpriteImage::SetSprite(eng::Sprite* sprite) {
    if (sprite == nullptr)
        return;
    if (eng::Image* shown = image.get(); eng::Alive(shown))
        shown->set_sprite(sprite);
}

}  // namespace game::grids
