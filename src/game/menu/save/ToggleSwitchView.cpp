/*
 * Shows one of two pictures and places the knob by setting its local x directly.
 */
#include "game/menu/save/ToggleSwitchView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"

namespace game {

ToggleSwitchView::ToggleSwitchView() = default;

void ToggleSwitchView::CacheKnob() {
    eng::GameObject* knob = knobObject.get();
    // A missing knob object clears the cached transform, and Show then switches the pictures
    // without moving anything.
    knob_ = eng::Alive(knob) ? knob->transform() : nullptr;
}

void ToggleSwitchView::Show(bool on) {
    UiExtensions::SetObjectActive(onObject.get(), on);
    UiExtensions::SetObjectActive(offObject.get(), !on);
    if (eng::Transform* knob = knob_.get(); eng::Alive(knob)) {
        const eng::Vector3 at = knob->localPosition();
        knob->set_localPosition({on ? onX : offX, at.y, 0.0f});
    }
}

}  // namespace game
