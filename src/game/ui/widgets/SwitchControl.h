#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/SwitchView.h"

namespace game {

// An on/off switch: keeps the state, shows it on its view and reports the player's toggles. Setting the state
// from code reports nothing. Main thread only.
class SwitchControl {
public:
    eng::Ref<SwitchView> view;

    // Takes the callback and starts off; the view's button then toggles the switch and nothing else.
    void Bind(std::function<void(bool on)> onChanged);
    void SetOn(bool on);
    void SetLabel(const std::string& text);
    // What a click does: the other state, shown, then reported.
    void Toggle();

    bool IsOn() const { return isOn_; }

private:
    std::function<void(bool)> onChanged_;
    bool isOn_ = false;
};

}  // namespace game
