#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class ToggleSwitchView;

// The two-state switch of the viewer screens: its value, shown by its view. Main thread only.
class ToggleSwitch : public eng::MonoBehaviour {
public:
    // Shows the state (pictures and knob, even when it is the current one) and keeps it. No sound.
    void SetValue(bool on);
    // The view shows the state.
    void Apply(bool on);
    bool Value() const { return value_; }
    // Only stores the value; nothing is shown.
    void StoreValue(bool on) { value_ = on; }

    eng::Ref<ToggleSwitchView> view;

    std::string TypeName() const override { return "ToggleSwitch"; }

private:
    bool value_ = false;
};

}  // namespace game
