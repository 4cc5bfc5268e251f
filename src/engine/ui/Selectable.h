#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace eng {

// The base of the UI parts that take input (buttons, toggles, sliders): its interactable flag. A data
// holder: nothing is drawn. Main thread only.
class Selectable : public MonoBehaviour {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    // Whether the part takes input now: active in the hierarchy, enabled and interactable.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    std::string TypeName() const override { return "Selectable"; }

private:
    bool interactable_ = true;
};

}  // namespace eng
