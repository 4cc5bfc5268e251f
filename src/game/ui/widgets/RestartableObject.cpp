/*
 * Switches the body off and then on within one call; the order matters.
 */
#include "game/ui/widgets/RestartableObject.h"

#include "game/core/UiExtensions.h"

namespace game {

void RestartableObject::Restart() {
    UiExtensions::SetObjectActive(body.get(), false);
    UiExtensions::SetObjectActive(body.get(), true);
}

}  // namespace game
