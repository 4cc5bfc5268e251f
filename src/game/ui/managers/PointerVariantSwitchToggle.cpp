/*
 * Keeps the pointer's body variant and the two effect objects in step with the switch. The effects
 * follow the switch even when no pointer is set.
 */
#include "game/ui/managers/PointerVariantSwitchToggle.h"

#include "game/core/UiExtensions.h"

namespace game {

void PointerVariantSwitchToggle::Setup(managers::TouchPointer* touchPointer, eng::GameObject* first,
                                       eng::GameObject* second) {
    pointer = touchPointer;
    effectA = first;
    effectB = second;
}

void PointerVariantSwitchToggle::ShowEffects(bool shown) {
    UiExtensions::SetObjectActive(effectA.get(), shown);
    UiExtensions::SetObjectActive(effectB.get(), shown);
}

void PointerVariantSwitchToggle::Set(bool on) {
    if (pointer) {
        if (on)
            pointer->ShowBodyVariantC();
        else
            pointer->ShowBodyVariantA();
    }
    ShowEffects(!on);
    SwitchToggle::Set(on);
}

void PointerVariantSwitchToggle::Toggle(bool silent) {
    if (pointer) {
        if (IsOn())
            pointer->ShowBodyVariantA();
        else
            pointer->ShowBodyVariantC();
    }
    // IsOn still gives the state before the flip: a switch that is on is about to go off, so its
    // effects appear. Flipping first would reverse this.
    ShowEffects(IsOn());
    SwitchToggle::Toggle(silent);
}

}  // namespace game
