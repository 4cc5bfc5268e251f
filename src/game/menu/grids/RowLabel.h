#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// A list row's label and the anchor the cursor follows on it. Main thread only.
class RowLabel : public eng::MonoBehaviour {
public:
    // Empties the label.
    void Clear();

    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> anchor;

    std::string TypeName() const override { return "RowLabel"; }
};

}  // namespace game
