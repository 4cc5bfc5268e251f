/*
 * Hides the character graphic, if there is one, and the number label, touching no other part.
 */
#include "game/menu/popups/FormationSlotView.h"

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

void FormationSlotView::Clear() {
    if (graphic)
        graphic->Hide();
    UiExtensions::SetComponentActive(numberLabel.get(), false);
}

}  // namespace game
