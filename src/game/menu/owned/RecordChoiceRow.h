#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MasterRecord;
}

namespace game::owned {

// One row of the record choice panel: the master record it shows (its name in the label), the place the
// panel's cursor follows, and the button a click goes through, which knows the row's position.
class RecordChoiceRow : public eng::MonoBehaviour {
public:
    // Prefab settings; each may be missing.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Button> clickTarget;

    // The record shown (null: none) and the row's position in the panel.
    const MasterRecord* record = nullptr;
    std::int32_t position = 0;

    std::string TypeName() const override { return "RecordChoiceRow"; }
};

}  // namespace game::owned
