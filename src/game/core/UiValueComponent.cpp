/*
 * Checks that the component is alive before making the virtual call, and throws when it is not.
 */
#include "game/core/UiValueComponent.h"

#include "engine/core/Errors.h"

namespace game {

void ComponentUtil::SetFlagValue(UiValueComponent* component, bool value) {
    if (!eng::Alive(component))
        throw eng::NullReferenceException("ComponentUtil::SetFlagValue was given no component");
    component->SetFlagValue(value);
}

}  // namespace game
