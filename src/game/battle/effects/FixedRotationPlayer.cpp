/*
 * Sets a world rotation on each transform and keeps the former one in saved_ until the end hook
 * restores it.
 */
#include "game/battle/effects/FixedRotationPlayer.h"

#include "engine/core/Transform.h"

namespace game {

void FixedRotationPlayer::OnBeginTransform(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    saved_[transform] = transform->rotation();
    transform->set_rotation(eng::Quaternion::Euler(settings.rotationEuler));
}

void FixedRotationPlayer::OnEndTransform(eng::Transform* transform) {
    // A transform that was never begun, or null, has no entry and is left alone.
    const auto found = saved_.find(transform);
    if (found == saved_.end())
        return;
    transform->set_rotation(found->second);
    saved_.erase(found);
}

}  // namespace game
