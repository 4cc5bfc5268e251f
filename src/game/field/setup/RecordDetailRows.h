#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::setup {

class OverrideFlags;

// The detail rows of a catalogue entry's text panel, in the least form its viewers use so far: one text that
// lists the places where the entry occurs, one a line. Main thread only.
class RecordDetailRows : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<eng::Text> label;

    // Empties the rows.
    void Init();
    // Fills the rows for the entry (a null entry empties them).
    void Show(const OverrideFlags* entry);

    std::string TypeName() const override { return "setup::RecordDetailRows"; }
};

}  // namespace game::setup
