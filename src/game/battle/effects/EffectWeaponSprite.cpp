/*
 * Puts one of the listed sprites on a renderer that is looked up afresh on each call, so one set
 * or added later is still picked up.
 */
#include "game/battle/effects/EffectWeaponSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void EffectWeaponSprite::ShowSprite(std::size_t index) {
    eng::SpriteRenderer* target =
        renderer ? renderer.get() : gameObject()->GetComponent<eng::SpriteRenderer>();
    if (target == nullptr || index >= sprites.size())
        return;
    target->set_sprite(sprites[index].get());
}

void EffectWeaponSprite::SetShown(bool shown) {
    gameObject()->SetActive(shown);
}

}  // namespace game
