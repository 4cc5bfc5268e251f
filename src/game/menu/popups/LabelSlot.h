#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

// A holder of one text label the choice panels' owners fill; the record browse grid's frame is
// game::owned::LabelSlot. Each operation does nothing without the label. Main thread only.
class LabelSlot : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<eng::Text> label;

    // The label emptied, in the normal colour, and shown.
    void Initialize();
    // The label emptied, in the normal colour, and hidden.
    void Clear();
    void SetText(const std::string& text);
    void Show();

    std::string TypeName() const override { return "LabelSlot"; }
};

}  // namespace game
