/*
 * Wraps a decoded texture in a sprite for a save row's image and holds both until the next Show or
 * Release destroys them.
 */
#include "game/menu/lists/SaveSlotThumbnail.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"

namespace game {

void SaveSlotThumbnail::Show(eng::Image* image, eng::Texture2D* texture) {
    // Runs before the null check, so showing null also destroys the earlier pair.
    Release();
    if (texture == nullptr) {
        UiExtensions::SetSpriteSafe(image, nullptr);
        return;
    }
    texture_ = texture;
    const auto width = static_cast<float>(texture->width());
    const auto height = static_cast<float>(texture->height());
    eng::Sprite* sprite = eng::Sprite::Create("SlotThumbnail", eng::Rect(0, 0, width, height));
    sprite->set_texture(texture);
    sprite_ = sprite;
    // Both references are already set, so without an image the pair still waits for Release.
    if (image == nullptr)
        return;
    image->set_sprite(sprite);
    if (auto* rect = image->gameObject()->GetComponent<eng::RectTransform>()) {
        // A 1280 by 720 texture is shown at 634 by 356.625.
        rect->set_sizeDelta(eng::Vector2(kWidth, kWidth * height / width));
        rect->set_pivot(eng::Vector2(1.0f, 0.5f));
    }
}

void SaveSlotThumbnail::Release() {
    if (eng::Sprite* sprite = sprite_.get())
        eng::Object::Destroy(sprite);
    if (eng::Texture2D* texture = texture_.get())
        eng::Object::Destroy(texture);
    sprite_ = nullptr;
    texture_ = nullptr;
}

}  // namespace game
