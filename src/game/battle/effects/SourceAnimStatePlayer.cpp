/*
 * Turns the track's float into an on/off state for the action context, whichever transform the
 * walk is at.
 */
#include "game/battle/effects/SourceAnimStatePlayer.h"

#include "engine/core/Errors.h"
#include "game/battle/effects/EffectActionContext.h"

namespace game {

void SourceAnimStatePlayer::OnApplyTransform(eng::Transform* /*transform*/, float value, float /*time*/) {
    if (context == nullptr)
        throw eng::NullReferenceException(
            "SourceAnimStatePlayer: the effect plays without an action context");
    // The comparison is strict: exactly 0.5 counts as off.
    context->SetSourceAnimState(value > 0.5f);
}

}  // namespace game
