#include "game/menu/owned/TextureImageView.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"

namespace game::owned {

void TextureImageView::SetFromSprite(const eng::Sprite* sprite) {
    if (!image || sprite == nullptr)
        return;
    image->set_texture(sprite->texture());
}

}  // namespace game::owned
