/*
 * Compares the object's own active flag with `shown` and switches it only on a difference.
 */
#include "game/ui/managers/UiManagerD.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game {

void UiManagerD::SyncVisibility() {
    if (component && component->gameObject()->activeSelf() != shown)
        UiExtensions::SetComponentActive(component.get(), shown);
}

}  // namespace game
