#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::title {

// The look of one row of the shop's command column: its label and the two places the cursor sits on (the
// normal one, and the one it is parked on while another panel of the shop has the input). Main thread only.
class CommandRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> normalAnchor;
    eng::Ref<eng::GameObject> parkedAnchor;
    eng::Ref<eng::Text> label;

    // The label hidden and emptied, in the reset colour.
    void Clear();
    // The same, then the label shown again.
    void ClearAndShow();

    std::string TypeName() const override { return "title::CommandRowView"; }
};

}  // namespace game::title
