/*
 * Records the latest effect and actor in the caller's context and counts every call, repeats
 * included.
 */
#include "game/field/view/RenderEffectPlayer.h"

#include "game/field/actors/FieldActor.h"
#include "game/field/view/RenderEffectContext.h"

namespace game {

void RenderEffectPlayer::Play(std::int32_t effect, FieldActor& actor, RenderEffectContext& context) {
    context.effect = effect;
    context.target = &actor;
    ++context.playCount;
}

}  // namespace game
