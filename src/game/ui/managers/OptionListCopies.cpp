#include "game/ui/managers/OptionListCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/OptionListPanel.h"
#include "game/ui/managers/OptionRow.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void RegisterOptionListCopiers() {
    static const bool registered = [] {
        // The row's entry, its click action and its current flag are run-time state its list gives it; its
        // own `enabled` setting is not the behaviour's flag of that name.
        eng::ComponentCopiers::RegisterParts<OptionRow>(
            [](const OptionRow& original, OptionRow& copy) {
                copy.enabled = original.enabled;
                copy.hasClickTarget = original.hasClickTarget;
                copy.clickTarget.index = original.clickTarget.index;
            },
            &OptionRow::anchorNormal, &OptionRow::anchorDimmed, &OptionRow::label);
        // The list's handlers, index and repeat timer are run-time state.
        eng::ComponentCopiers::RegisterParts<OptionListPanel>(
            {}, &OptionListPanel::container, &OptionListPanel::rows, &OptionListPanel::cursor);
        return true;
    }();
    (void)registered;
}

}  // namespace game
