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
        // The row's entry, its click action and its current flag are run-time state its list gives it; the
        // row's own `enabled` setting hides the behaviour's flag of that name.
        eng::ComponentCopiers::Register<OptionRow>(
            [](const OptionRow& original, OptionRow& copy) {
                copy.enabled = original.enabled;
                copy.hasClickTarget = original.hasClickTarget;
                copy.clickTarget.index = original.clickTarget.index;
                copy.anchorNormal = original.anchorNormal;
                copy.anchorDimmed = original.anchorDimmed;
                copy.label = original.label;
                copy.set_enabled(static_cast<const eng::MonoBehaviour&>(original).enabled());
            },
            [](OptionRow& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.anchorNormal);
                context.RemapRef(copy.anchorDimmed);
                context.RemapRef(copy.label);
            });
        // The list's handlers, index and repeat timer are run-time state.
        eng::ComponentCopiers::Register<OptionListPanel>(
            [](const OptionListPanel& original, OptionListPanel& copy) {
                copy.container = original.container;
                copy.rows = original.rows;
                copy.cursor = original.cursor;
                copy.set_enabled(original.enabled());
            },
            [](OptionListPanel& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.container);
                for (eng::Ref<OptionRow>& row : copy.rows)
                    context.RemapRef(row);
                context.RemapRef(copy.cursor);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace game
