/*
 * Keeps an on/off flag, mirrors it on the view and reports clicks; without a view the flag and the
 * callback still work.
 */
#include "game/ui/widgets/SwitchControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void SwitchControl::Bind(std::function<void(bool on)> onChanged) {
    onChanged_ = std::move(onChanged);
    isOn_ = false;
    if (!view)
        return;
    view->SetOn(false);
    if (view->button) {
        // Clearing first means a second Bind does not toggle twice per click. The listener holds a
        // bare this, so the control must outlive it and not move.
        view->button->onClick.RemoveAllListeners();
        view->button->onClick.AddListener([this] { Toggle(); });
    }
}

void SwitchControl::SetOn(bool on) {
    isOn_ = on;
    if (view)
        view->SetOn(on);
}

void SwitchControl::SetLabel(const std::string& text) {
    if (view && view->label)
        view->label->set_text(text);
}

void SwitchControl::Toggle() {
    isOn_ = !isOn_;
    if (view)
        view->SetOn(isOn_);
    // Called last, so a callback that reads IsOn sees the new state.
    if (onChanged_)
        onChanged_(isOn_);
}

}  // namespace game
