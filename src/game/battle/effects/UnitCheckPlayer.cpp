/*
 * Hands each sprite whose pass begins to the action context's unit check.
 */
#include "game/battle/effects/UnitCheckPlayer.h"

#include "game/battle/effects/EffectActionContext.h"

namespace game {

void UnitCheckPlayer::OnBeginSprite(BattleSpriteRenderer* sprite) {
    if (context != nullptr)
        context->CheckUnit(sprite);
}

}  // namespace game
