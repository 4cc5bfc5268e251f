/*
 * Keeps a boolean and pushes each change made by SetValue or Toggle to an optional view and an
 * optional target.
 */
#include "game/menu/save/ToggleSwitch.h"

#include "game/menu/save/ToggleSwitchView.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void ToggleSwitch::SetValue(bool on) {
    // The knob must be cached before Apply, since the view moves only a cached one; Toggle does
    // not cache and relies on an earlier SetValue.
    if (ToggleSwitchView* shown = view.get(); eng::Alive(shown))
        shown->CacheKnob();
    Apply(on);
    value_ = on;
    WriteTarget();
}

void ToggleSwitch::Toggle() {
    value_ = !value_;
    Apply(value_);
    WriteTarget();
    PlaySe(kToggleSound);
}

void ToggleSwitch::Apply(bool on) {
    if (ToggleSwitchView* shown = view.get(); eng::Alive(shown))
        shown->Show(on);
    if (ToggleSwitchTarget* mirrored = target.get(); eng::Alive(mirrored))
        mirrored->ShowState(on);
}

void ToggleSwitch::WriteTarget() {
    if (ToggleSwitchTarget* mirrored = target.get(); eng::Alive(mirrored))
        mirrored->value = value_;
}

void ToggleSwitch::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
