/*
 * Passes the target actor and the configured sprite number on to the action context, and throws
 * when there is no context to ask.
 */
#include "game/battle/effects/SpriteIndexPlayer.h"

#include "engine/core/Errors.h"
#include "game/battle/effects/EffectActionContext.h"

namespace game {

void SpriteIndexPlayer::OnBeginMaterial(eng::Material* /*material*/) {
    if (context == nullptr)
        throw eng::NullReferenceException("SpriteIndexPlayer: the effect plays without an action context");
    context->ShowSpriteIndex(targetActor, settings.actorSpriteIndex);
}

}  // namespace game
