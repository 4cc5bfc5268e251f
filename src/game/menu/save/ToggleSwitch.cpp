#include "game/menu/save/ToggleSwitch.h"

#include "game/menu/save/ToggleSwitchView.h"

namespace game {

void ToggleSwitch::SetValue(bool on) {
    if (ToggleSwitchView* shown = view.get(); eng::Alive(shown))
        shown->CacheKnob();
    Apply(on);
    value_ = on;
}

void ToggleSwitch::Apply(bool on) {
    if (ToggleSwitchView* shown = view.get(); eng::Alive(shown))
        shown->Show(on);
}

}  // namespace game
