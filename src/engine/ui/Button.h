#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A clickable UI button: a data holder with its click event. Click raises the event when the button is
// interactable, enabled and its object active in the hierarchy (a pointer click or the event system's submit
// on the selected button); nothing is drawn. Main thread only.
class Button : public MonoBehaviour {
public:
    UiEvent<> onClick;

    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }

    // Answers whether the click was delivered.
    bool Click();

    std::string TypeName() const override { return "Button"; }

private:
    bool interactable_ = true;
};

}  // namespace eng
