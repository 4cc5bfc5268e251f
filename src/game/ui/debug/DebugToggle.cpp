/*
 * Relays a toggle widget's changes to one replaceable callback; Start binds the relay, which looks
 * the callback up at each change, so it may be set later.
 */
#include "game/ui/debug/DebugToggle.h"

#include "engine/ui/Toggle.h"

namespace game {

void DebugToggle::Start() {
    if (!toggle)
        return;
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([this](bool on) {
        if (onChanged)
            onChanged(on);
    });
}

bool DebugToggle::GetIsOn() const {
    return toggle->isOn();
}

void DebugToggle::SetIsOn(bool on) {
    toggle->set_isOn(on);
}

void DebugToggle::Flip() {
    toggle->set_isOn(!toggle->isOn());
}

}  // namespace game
