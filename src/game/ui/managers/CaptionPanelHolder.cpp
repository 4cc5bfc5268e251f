/*
 * Passes ResetAndFill on to the held caption panel.
 */
#include "game/ui/managers/CaptionPanelHolder.h"

#include "game/ui/managers/CaptionPanel.h"

namespace game {

void CaptionPanelHolder::ResetAndFill() {
    if (CaptionPanel* held = panel.get())
        held->ResetAndFill();
}

}  // namespace game
