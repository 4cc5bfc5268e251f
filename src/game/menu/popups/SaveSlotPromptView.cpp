/*
 * Fits the panel's backdrop, which also sets up its slot view, then resets that view.
 */
#include "game/menu/popups/SaveSlotPromptView.h"

#include "game/menu/popups/SaveSlotPromptPanel.h"

namespace game {

void SaveSlotPromptView::Prepare() {
    if (!panel)
        return;
    panel->FitBackdrop();
    panel->ResetSlotView();
}

}  // namespace game
