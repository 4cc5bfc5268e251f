/*
 * Puts a sprite into a cell's image and sizes the image to the sprite's rect times a factor, so 64
 * by 32 at 0.5 becomes 32 by 16.
 */
#include "game/menu/grids/IconCell.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

void IconCell::SetIcon(eng::Sprite* sprite, float factor) {
    eng::Image* shown = image.get();
    if (!eng::Alive(shown) || sprite == nullptr)
        return;
    shown->set_sprite(sprite);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(shown->transform()))
        rect->set_sizeDelta({factor * sprite->rect().width, factor * sprite->rect().height});
}

}  // namespace game
