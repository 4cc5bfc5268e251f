/*
 * Blanks the sprite of one renderer while leaving the renderer itself in place, preferring the
 * assigned part.
 */
#include "game/battle/effects/EffectSpritePart.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void EffectSpritePart::ClearSprite() {
    eng::SpriteRenderer* renderer = part ? part.get() : gameObject()->GetComponent<eng::SpriteRenderer>();
    if (renderer != nullptr)
        renderer->set_sprite(nullptr);
}

}  // namespace game
