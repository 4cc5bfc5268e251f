/*
 * Switches both side panels off through the shared helper and leaves the root and list alone.
 */
#include "game/ui/debug/MessageCheckerView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game {

void MessageCheckerView::HidePanels() {
    UiExtensions::SetObjectActive(panelA.get(), false);
    UiExtensions::SetObjectActive(panelB.get(), false);
}

}  // namespace game
