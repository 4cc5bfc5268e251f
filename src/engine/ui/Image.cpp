/*
 * Copies the size of an image's sprite to its rect transform: a 64 by 32 sprite gives a sizeDelta
 * of (64, 32).
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::SetNativeSize() {
    Sprite* sprite = sprite_.get();
    if (sprite == nullptr)
        return;
    if (auto* rect = dynamic_cast<RectTransform*>(gameObject()->transform()))
        rect->set_sizeDelta(Vector2(sprite->rect().width, sprite->rect().height));
}

}  // namespace eng
