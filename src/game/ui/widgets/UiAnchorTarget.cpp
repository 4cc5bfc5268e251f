/*
 * Hands out the target's transform, throwing at once when no target is set.
 */
#include "game/ui/widgets/UiAnchorTarget.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace game {

eng::Transform* UiAnchorTarget::GetTransform() const {
    if (!target)
        throw eng::NullReferenceException("UiAnchorTarget has no target");
    return target->transform();
}

}  // namespace game
