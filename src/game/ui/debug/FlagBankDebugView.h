#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/debug/DebugActionButton.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/FlagRow.h"

namespace game {

// The flag bank page's widgets, placed by its prefab; any may be absent. The row template is the first row
// and the one the page copies for the others. Main thread only.
class FlagBankDebugView : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "FlagBankDebugView"; }

    eng::Ref<DebugActionButton> applyButton;
    eng::Ref<DebugToggle> showRowsToggle;
    eng::Ref<FlagRow> rowTemplate;
    // Where the controls make their inner cursors.
    eng::Ref<eng::Transform> cursorParent;
};

}  // namespace game
