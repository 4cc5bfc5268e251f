#include "game/ui/managers/PanelPrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/RecordTextWidget.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"

namespace game {

void RegisterPanelPrefabCopiers() {
    static const bool registered = [] {
        RegisterInterfacePrefabCopiers();
        eng::ComponentCopiers::RegisterParts<CaptionLabel>(
            [](const CaptionLabel& original, CaptionLabel& copy) { copy.place = original.place; },
            &CaptionLabel::label);
        // The guide panel carries no set-up of its own.
        eng::ComponentCopiers::RegisterPlain<BattleGuidePanel>();
        eng::ComponentCopiers::RegisterParts<RecordTextWidget>(
            {}, &RecordTextWidget::body, &RecordTextWidget::textLabel, &RecordTextWidget::entriesLabel);
        return true;
    }();
    (void)registered;
}

}  // namespace game
