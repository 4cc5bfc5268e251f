/*
 * Resets a widget to hidden and blank, and Destroy runs that reset before it drops the object.
 * Either call works without a widget.
 */
#include "game/ui/managers/SpriteSlot.h"

#include "engine/core/GameObject.h"

namespace game {

void SpriteSlot::Release() {
    if (widget) {
        widget->gameObject()->SetActive(false);
        // The scale has no effect here, as a null sprite is sized zero.
        widget->SetSprite(nullptr, 2);
        widget->SetPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
    }
    content = nullptr;
}

void SpriteSlot::Destroy() {
    Release();
    if (widget)
        eng::Object::Destroy(widget->gameObject());
    widget = nullptr;
}

}  // namespace game
