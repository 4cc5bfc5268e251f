#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// An on/off switch: a data holder (nothing is drawn). Setting the state raises onValueChanged with the new
// state, only when it changes, as the engine does; SetIsOnWithoutNotify changes it silently. Main thread
// only.
class Toggle final : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value) {
        if (value == isOn_)
            return;
        isOn_ = value;
        onValueChanged.Invoke(isOn_);
    }
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    std::string TypeName() const override { return "Toggle"; }

private:
    bool isOn_ = false;
};

}  // namespace eng
