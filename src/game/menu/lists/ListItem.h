#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// One item of a list screen: a label and whether it is selected and enabled. Reset returns it to its first
// state: shown, enabled, not selected, its label empty. Main thread only.
class ListItem : public eng::MonoBehaviour {
public:
    // Scene setting; may be missing.
    eng::Ref<eng::Text> label;

    void Reset();
    void SetSelected(bool selected) { selected_ = selected; }
    bool IsSelected() const { return selected_; }
    void SetItemEnabled(bool enabled) { itemEnabled_ = enabled; }
    bool IsItemEnabled() const { return itemEnabled_; }

    std::string TypeName() const override { return "ListItem"; }

private:
    bool selected_ = false;
    bool itemEnabled_ = true;
};

}  // namespace game
