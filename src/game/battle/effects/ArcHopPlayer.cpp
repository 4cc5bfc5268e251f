/*
 * Chooses on each call between the inherited arc and a hop on the spot, by comparing the handed
 * transform with the carried one; a null carried transform goes to the base, which ignores it.
 */
#include "game/battle/effects/ArcHopPlayer.h"

#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void ArcHopPlayer::OnApplyTransform(eng::Transform* transform, float value, float time) {
    if (moved_ == nullptr || handed_ != moved_) {
        ArcMovePlayer::OnApplyTransform(transform, value, time);
        return;
    }
    if (!settings.arcHopInPlace)
        return;
    const eng::Vector3 at = moved_->position();
    // The z of 0 is a filler, as Place sets the depth itself.
    Place({at.x, start_.y + Lift(time), 0.0f});
}

}  // namespace game
