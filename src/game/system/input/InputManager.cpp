/*
 * Turns a question about an action into queries on the key source: the public calls fix the query
 * type, AskMode picks the devices and Ask picks the source's method. A forced action replaces the
 * devices for the down, held and up questions, while GetBindings, GetRecentDevice and the calls
 * passed to PadConfig take no notice of it. Actions reach the key source by name.
 */
#include "game/system/input/InputManager.h"

#include "game/system/input/PadConfig.h"

namespace game {

InputManager::InputManager() : keySource_(std::make_unique<KeyInputSource>()) {}

// Compares names, not addresses, so another InputAction object with the same name also counts.
bool InputManager::IsForcedActive(const InputAction& action) const {
    return forcedAction_ != nullptr && forcedAction_->name() == action.name();
}

bool InputManager::Ask(int kind, const InputAction& action, int queryType, bool allowMouseClick) {
    switch (queryType) {
        case KeyInputSource::kQueryDown:
            return keySource_->IsDown(kind, action.name(), allowMouseClick);
        case KeyInputSource::kQueryHeld:
            return keySource_->IsHeld(kind, action.name(), allowMouseClick);
        default:
            return keySource_->IsUp(kind, action.name(), allowMouseClick);
    }
}

bool InputManager::AskMode(const InputAction& action, int mode, int queryType, bool acceptMouseConfirm) {
    // Mode and query type are ignored here, so the forced action answers true to down, held and up
    // alike for as long as the flag stays set.
    if (forced_)
        return IsForcedActive(action);
    if (mode == kKindKeyboard || mode == kKindPad)
        return Ask(mode, action, queryType, false);
    if (mode == kKindMouse)
        return Ask(kKindMouse, action, queryType, acceptMouseConfirm);
    // The first device that answers true ends the chain, so a later one is not asked and cannot
    // overwrite recentDevice: with a bound key and a pad button both down, the pad is never
    // queried.
    return Ask(kKindKeyboard, action, queryType, false) || Ask(kKindPad, action, queryType, false) ||
           Ask(kKindMouse, action, queryType, acceptMouseConfirm);
}

bool InputManager::IsInput(const InputAction& action, int mode, bool acceptMouseConfirm) {
    return AskMode(action, mode, KeyInputSource::kQueryDown, acceptMouseConfirm);
}

// Mirrors the branches of AskMode: forced play and modes 0 and 1 drop acceptMouseConfirm, which
// leaves only the mouse bindings to examine. A new branch there needs its counterpart here.
bool InputManager::DependsOnMouseConfirm(const InputAction& action, int mode) const {
    if (forced_ || mode == kKindKeyboard || mode == kKindPad)
        return false;
    return keySource_->DependsOnMouseClick(kKindMouse, action.name(), KeyInputSource::kQueryDown);
}

bool InputManager::IsHeld(const InputAction& action, int mode) {
    return AskMode(action, mode, KeyInputSource::kQueryHeld, false);
}

bool InputManager::IsReleased(const InputAction& action, int mode) {
    return AskMode(action, mode, KeyInputSource::kQueryUp, false);
}

bool InputManager::IsAnyInput() {
    for (const InputAction* action : InputAction::All())
        if (AskMode(*action, kAllDevices, KeyInputSource::kQueryDown, false))
            return true;
    return false;
}

bool InputManager::IsAnyReleased() {
    for (const InputAction* action : InputAction::All())
        if (AskMode(*action, kAllDevices, KeyInputSource::kQueryUp, false))
            return true;
    return false;
}

bool InputManager::IsAnyHeld(int mode) {
    for (const InputAction* action : InputAction::All())
        if (IsHeld(*action, mode))
            return true;
    return false;
}

int InputManager::GetRecentDevice() const {
    if (!keySource_)
        return 0;
    const int device = keySource_->recentDevice;
    return device == kKindMouse ? kKindKeyboard : device;
}

std::vector<InputBinding> InputManager::GetBindings(const InputAction& action) {
    if (!HasInstance())
        return {};
    return Instance()->GetKeySource().GetBindings(action.name());
}

bool InputManager::IsJoystickConnected() {
    return PadConfig::HasJoystick();
}

int InputManager::GetPressedKey() {
    return PadConfig::GetPressedKey();
}

}  // namespace game
