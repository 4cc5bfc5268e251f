/*
 * Shows a panel with its content and, on closing, hides both and destroys only the panel's own
 * object.
 */
#include "game/ui/widgets/OverlayPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game {

void OverlayPanel::ShowAndLock() {
    UiExtensions::SetComponentActive(this, true);
    UiExtensions::SetObjectActive(panelContent_.get(), true);
    shown_ = true;
}

void OverlayPanel::HideAndDestroy() {
    // The flag is cleared before the destroy, so a second close does nothing.
    if (!shown_)
        return;
    UiExtensions::SetComponentActive(this, false);
    UiExtensions::SetObjectActive(panelContent_.get(), false);
    shown_ = false;
    if (eng::Alive(this) && eng::Alive(gameObject()))
        eng::Object::Destroy(gameObject());
}

}  // namespace game
