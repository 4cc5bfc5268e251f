/*
 * Passes the track's two behaviour settings to the effect's context on each sprite begin, keeping
 * no state.
 */
#include "game/battle/effects/BehaviourValuePlayer.h"

#include "game/battle/effects/EffectActionContext.h"

namespace game {

void BehaviourValuePlayer::OnBeginSprite(BattleSpriteRenderer* sprite) {
    if (context != nullptr)
        context->SetBehaviourValue(sprite, settings.behaviourFlag, settings.behaviourValue);
}

}  // namespace game
