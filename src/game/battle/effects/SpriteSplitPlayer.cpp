/*
 * Turns the curve's value into a row shift and applies it to the sprites that targetKind selects:
 * 1 the actor, 3 the single sprite, 0 the whole list. Other kinds are left alone.
 */
#include "game/battle/effects/SpriteSplitPlayer.h"

#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void SpriteSplitPlayer::Split(float shift) {
    // The whole target set at once, whichever transform the walk hands over.
    if (settings.targetKind == 1) {
        if (targetActor != nullptr)
            targetActor->SplitRows(shift, settings.splitRatio);
        return;
    }
    if (settings.targetKind == 3) {
        if (targetSprite != nullptr)
            targetSprite->SplitRows(shift, settings.splitRatio);
        return;
    }
    if (settings.targetKind == 0)
        for (BattleSpriteRenderer* sprite : targetSprites)
            sprite->SplitRows(shift, settings.splitRatio);
}

void SpriteSplitPlayer::OnApplyTransform(eng::Transform* /*transform*/, float value, float /*time*/) {
    // With a splitFactor of 4, a value of 0.5 shifts by 2.
    Split(value * settings.splitFactor);
}

void SpriteSplitPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    // Goes through the same choice of targets as the apply, so the sprites that were shifted are
    // the ones levelled.
    Split(0.0f);
}

}  // namespace game
