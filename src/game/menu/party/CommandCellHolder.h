#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class SlotRowView;

// A command cell with the status line shown under it. Missing parts are skipped. Main thread only.
class CommandCellHolder : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> statusLabel;
    eng::Ref<SlotRowView> cell;

    // The cell cleared; the status line emptied, hidden and in the caption colour.
    void Reset();
    // Reset, then the status line shown.
    void ResetAndShow();

    std::string TypeName() const override { return "CommandCellHolder"; }
};

}  // namespace game
