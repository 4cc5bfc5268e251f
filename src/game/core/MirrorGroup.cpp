/*
 * Flips a group by rewriting only the sign of each x scale, leaving its size alone.
 */
#include "game/core/MirrorGroup.h"

#include <cmath>

#include "engine/core/Errors.h"

namespace game {

void MirrorGroup::SetMirrored(MirrorGroup& group, bool mirrored) {
    for (const auto& entry : group.transforms) {
        eng::Transform* transform = entry.get();
        if (transform == nullptr)
            throw eng::NullReferenceException("MirrorGroup::SetMirrored: a listed transform is missing");
        eng::Vector3 scale = transform->localScale();
        // Taking the absolute value first makes repeated calls harmless: -2 mirrored again stays
        // -2.
        scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
        transform->set_localScale(scale);
    }
    group.mirrored = mirrored;
}

}  // namespace game
