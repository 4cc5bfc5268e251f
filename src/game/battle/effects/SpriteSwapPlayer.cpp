/*
 * Remembers the unit sprite's picture at prepare, replaces it at begin and puts it back at end.
 * Prepare has to come before begin, or the picture to restore would be the swapped one.
 */
#include "game/battle/effects/SpriteSwapPlayer.h"

#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void SpriteSwapPlayer::OnPrepare() {
    if (targetSprite != nullptr)
        initial_ = targetSprite->GetSprite();
}

void SpriteSwapPlayer::Flip() {
    eng::Transform* transform = targetSprite->transform();
    eng::Vector3 scale = transform->localScale();
    // Negating x is its own inverse: 1.5 becomes -1.5 at begin and 1.5 again at end.
    scale.x = -scale.x;
    transform->set_localScale(scale);
}

void SpriteSwapPlayer::OnBeginTransform(eng::Transform* transform) {
    // The unit sprite's own pass only: its companion follows the sprite's renderer.
    if (targetSprite == nullptr || transform != targetSprite->transform())
        return;
    targetSprite->SetSprite(settings.swapSprite.get());
    if (settings.mirrorTarget)
        Flip();
}

void SpriteSwapPlayer::OnEndTransform(eng::Transform* transform) {
    // The same test as at begin, which keeps the two flips paired.
    if (targetSprite == nullptr || transform != targetSprite->transform())
        return;
    targetSprite->SetSprite(initial_.get());
    if (settings.mirrorTarget)
        Flip();
}

}  // namespace game
