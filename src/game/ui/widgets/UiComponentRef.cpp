/*
 * Passes the holder's enable and disable events on to the caller's visibility action. Bind does
 * not run the action, so binding under an already enabled holder has no effect until the next
 * toggle.
 */
#include "game/ui/widgets/UiComponentRef.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void UiComponentRef::Bind(eng::GameObject* object) {
    bound_ = object;
    cursor_ = eng::Alive(object) ? object->GetComponent<MenuCursor>() : nullptr;
}

void UiComponentRef::OnEnable() {
    RunVisibility(true);
}

void UiComponentRef::OnDisable() {
    RunVisibility(false);
}

void UiComponentRef::RunVisibility(bool shown) const {
    if (visibilityAction && bound_)
        visibilityAction(shown);
}

}  // namespace game
