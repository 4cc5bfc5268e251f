/*
 * Readies the slot popup for the prompt, making the cursor before the popup's own preparation.
 */
#include "game/menu/title/ContinueSlotPanel.h"

#include "game/menu/title/LatestSlotPopup.h"

namespace game {

void ContinueSlotPanel::Prepare() {
    LatestSlotPopup* slotPopup = popup.get();
    if (slotPopup == nullptr)
        return;
    slotPopup->CreateCursor();
    slotPopup->Prepare();
}

}  // namespace game
