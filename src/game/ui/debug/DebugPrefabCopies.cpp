#include "game/ui/debug/DebugPrefabCopies.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ui/debug/DebugChoiceMenu.h"
#include "game/ui/debug/DebugDropdown.h"

namespace game {

void RegisterDebugPrefabCopiers() {
    static const bool registered = [] {
        using eng::ComponentCopiers;
        ComponentCopiers::RegisterParts<DebugDropdownItem>({}, &DebugDropdownItem::label);
        ComponentCopiers::RegisterParts<DebugDataRow>({}, &DebugDataRow::text);
        ComponentCopiers::RegisterParts<DebugUnitRow>({}, &DebugUnitRow::title, &DebugUnitRow::firstPair,
                                                      &DebugUnitRow::secondPair);
        return true;
    }();
    static_cast<void>(registered);
}

}  // namespace game
