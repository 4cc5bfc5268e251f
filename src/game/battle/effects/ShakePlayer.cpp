/*
 * Shakes transforms by random whole-number offsets, remembering the last one for each so that it
 * can be taken back without undoing movement made by other code.
 */
#include "game/battle/effects/ShakePlayer.h"

#include "engine/core/Transform.h"

namespace game {

namespace {

eng::Vector3 AsOffset(const eng::Vector2Int& offset) {
    return {static_cast<float>(offset.x), static_cast<float>(offset.y), 0.0f};
}

}  // namespace

void ShakePlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float /*time*/) {
    if (transform == nullptr)
        return;
    eng::Vector2Int& offset = offsets_[transform];
    // The cast drops the fraction, so 2.9 gives an amplitude of 2.
    const auto amplitude = static_cast<std::int32_t>(settings.paramFloat);
    const int x = random_.Range(-amplitude, amplitude);
    const int y = random_.Range(-amplitude, amplitude);
    // The old offset comes off before the new one goes on: x 10 with old 2 and new -1 becomes 7,
    // so offsets never pile up.
    transform->set_localPosition(transform->localPosition() - AsOffset(offset) + AsOffset({x, y}));
    offset = {x, y};
}

void ShakePlayer::OnEndTransform(eng::Transform* transform) {
    const auto found = offsets_.find(transform);
    if (found == offsets_.end())
        return;
    transform->set_localPosition(transform->localPosition() - AsOffset(found->second));
    offsets_.erase(found);
}

}  // namespace game
