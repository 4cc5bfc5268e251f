#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// A button with its label: every answer button of the popups.
class LabeledButton : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;

    // Sets the label, removes the click listeners added at run time (those set in the prefab stay) and adds
    // one that runs the action; a click with no action does nothing.
    void Bind(const std::string& text, std::function<void()> action);
    // The button's run-time click listeners replaced by one that runs the action (none: the click does
    // nothing); nothing without the button.
    static void BindClick(eng::Button* button, std::function<void()> action);

    std::string TypeName() const override { return "LabeledButton"; }
};

}  // namespace game
