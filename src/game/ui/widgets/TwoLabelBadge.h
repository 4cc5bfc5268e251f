#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// A caption and a value on a root that shows and hides them together. Main thread only.
class TwoLabelBadge : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> value;

    // Hides the root and both labels; the caption takes the caption colour, the value the normal text colour.
    void Reset();
    void ResetAndShow();
    void ShowRoot();

    std::string TypeName() const override { return "TwoLabelBadge"; }
};
}  // namespace game
