#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class TabRow;

// The parts of a captioned tab row: the caption under the row and the inner tab row. Missing parts are
// skipped. Main thread only.
class CaptionedTabRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> caption;
    eng::Ref<TabRow> row;

    // The inner row reset; the caption emptied, hidden and in the caption colour.
    void Reset();
    // Reset, then the caption shown.
    void ResetAndShow();

    std::string TypeName() const override { return "CaptionedTabRowView"; }
};

}  // namespace game
