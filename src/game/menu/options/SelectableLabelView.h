#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game::options {

// The two parts of a selectable label: the root object and the text, set up in the prefab. A part that is
// missing is left alone. Main thread only.
class SelectableLabelView {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> text;

    eng::GameObject* GetRoot() const { return root.get(); }
    eng::Text* GetText() const { return text.get(); }

    // The root hidden; the text emptied, in the normal colour, and hidden.
    void Clear();
    // Clear, then the root shown again.
    void Reset();
    void Show();
};

}  // namespace game::options
