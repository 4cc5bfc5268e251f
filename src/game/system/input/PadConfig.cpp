/*
 * Turns raw pad readings into per-frame press states and keeps the table that assigns action names
 * to pad buttons. Setup looks up the input actions and creates the state entries; after that Tick
 * reads each action once a frame, steps its state and lets NoteStates summarise the result. The
 * queries read only the stored states, so their answers stay the same between two ticks. A caller
 * usually goes from an action name to a button id with GetPadForAction and then asks IsDown, IsUp
 * or IsHeld about that id.
 */
#include "game/system/input/PadConfig.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Gui.h"
#include "game/system/input/InputAction.h"

namespace game {

void PadConfig::AddDefaultActions(eng::InputActionSet& set) {
    for (int id = 0; id < kPadButtonCount; ++id) {
        // The action carries the same name as its control because Setup finds it again by
        // PadButtonName.
        const std::string name(PadButtonName(id));
        set.AddAction(name, {name});
    }
    set.AddAction(std::string(kDirectionActionName), {"LeftStick"});
}

void PadConfig::Setup() {
    // Setup also resets the assignments to the defaults, so a player's own map has to be loaded
    // after it.
    buttonActions_.clear();
    buttonStates_.clear();
    directionStates_.clear();
    actionMap_.clear();
    if (!inputActions)
        throw eng::NullReferenceException("PadConfig has no input-action set to read the pad through");

    directionAction_ = inputActions->FindAction(kDirectionActionName);
    // A button whose action is not in the set gets no entry, and GetButtonState then answers -1
    // for it.
    for (int id = 0; id < kPadButtonCount; ++id)
        if (auto action = inputActions->FindAction(PadButtonName(id)))
            buttonActions_[id] = std::move(action);
    // States are made only for the actions found, which is why Tick can use at() on buttonActions_
    // without a missing key.
    for (const auto& [id, action] : buttonActions_)
        buttonStates_[id] = 0;
    for (int id : directionIds_)
        directionStates_[id] = 0;

    // Actions 2 and 3 take buttons 3 and 2; actions 13 and 14 have no pad button.
    for (int id = 0; id <= 12; ++id) {
        const int button = id == 2 ? 3 : id == 3 ? 2 : id;
        actionMap_[std::string(InputAction::FromId(id).name())] = button;
    }
    NoteStates();
}

// Readings of 0.8, 0.8, 0.2, 0.2 from idle give states 1, 2, 3, 0, and a one-frame tap gives 1, 3,
// 0. From state 3 a new press goes straight to 1. A reading of exactly 0.5 keeps a hold in state 2
// but turns state 1 into 3.
int PadConfig::StepButton(int state, float v) {
    switch (state) {
        case 0:
            return v > 0.5f ? 1 : 0;
        case 1:
            return v > 0.5f ? 2 : 3;
        case 2:
            return v < 0.5f ? 3 : 2;
        default:
            return v > 0.5f ? 1 : 0;
    }
}

int PadConfig::StepDirection(int state, float d) {
    // Strict on purpose: exactly ±0.5 neither starts a press nor ends a hold.
    const bool beyond = d < -0.5f || d > 0.5f;
    switch (state) {
        case 0:
            return beyond ? 1 : 0;
        case 1:
            return beyond ? 2 : 3;
        case 2:
            return d > -0.5f && d < 0.5f ? 3 : 2;
        default:
            return beyond ? 1 : 0;
    }
}

// Must run once per frame: a second call in the same frame would already move a fresh press from 1
// to 2, and IsDown would miss it. Without a pad the states stay as the last tick left them.
void PadConfig::Tick() {
    if (eng::Gamepad::current() == nullptr)
        return;
    for (auto& [id, state] : buttonStates_)
        state = StepButton(state, buttonActions_.at(id)->ReadValue<float>());
    for (int id : directionIds_) {
        int& state = directionStates_[id];
        state = StepDirection(state, GetDirectionValue(id));
    }
    NoteStates();
}

// Has to follow every change of the two state maps, since AnyInState answers from this summary
// alone.
void PadConfig::NoteStates() {
    statesHeld_.fill(false);
    for (const auto* states : {&buttonStates_, &directionStates_})
        for (const auto& [id, state] : *states)
            if (state >= 0 && state < static_cast<int>(statesHeld_.size()))
                statesHeld_[static_cast<std::size_t>(state)] = true;
}

bool PadConfig::AnyInState(int state) const {
    return state >= 0 && state < static_cast<int>(statesHeld_.size()) &&
           statesHeld_[static_cast<std::size_t>(state)];
}

int PadConfig::GetPadForAction(std::string_view actionName) const {
    const auto it = actionMap_.find(actionName);
    // The default map holds no entry for actions 13 and 14, so they end up here with 999.
    return it == actionMap_.end() ? kNoPadButton : it->second;
}

bool PadConfig::SetPadForAction(std::string_view actionName, int button) {
    const auto it = actionMap_.find(actionName);
    if (it == actionMap_.end())
        return false;
    // Only this entry changes; another action that already uses the button keeps it, so two
    // actions can share one.
    it->second = button;
    return true;
}

void PadConfig::LoadActionMap(const std::map<std::string, int, std::less<>>* map) {
    // The given map replaces the old one entirely: a name it lacks answers 999 afterwards, and
    // SetPadForAction refuses it.
    actionMap_.clear();
    if (map != nullptr)
        actionMap_ = *map;
}

int PadConfig::GetButtonState(int button) const {
    const auto it = buttonStates_.find(button);
    return it == buttonStates_.end() ? -1 : it->second;
}

int PadConfig::GetDirectionState(int button) const {
    const auto it = directionStates_.find(button);
    return it == directionStates_.end() ? -1 : it->second;
}

// Ids 4 to 7 exist both as d-pad buttons and as stick directions, and either source counts. With
// the stick pushed up and the d-pad untouched, button state 4 is 0 and direction state 4 is 1, so
// the answer is true. An unknown id gives -1 twice and answers false.
bool PadConfig::IsDown(int button) const {
    return GetButtonState(button) == 1 || GetDirectionState(button) == 1;
}

// Since the two sources are stepped separately, letting go of d-pad up while the stick is still
// held up makes IsUp(4) and IsHeld(4) true in the same frame.
bool PadConfig::IsUp(int button) const {
    return GetButtonState(button) == 3 || GetDirectionState(button) == 3;
}

bool PadConfig::IsHeld(int button) const {
    const int b = GetButtonState(button);
    const int d = GetDirectionState(button);
    return b == 1 || b == 2 || d == 1 || d == 2;
}

bool PadConfig::IsAnyHeld() const {
    const int count = static_cast<int>(buttonStates_.size());
    for (int id = 0; id < count; ++id)
        if (IsHeld(id))
            return true;
    return false;
}

float PadConfig::GetDirectionValue(int button) const {
    if (!directionAction_)
        return 0.0f;
    // A stick at (-0.3, 0.9) gives 0.9 for up, -0.3 for left and 0 for down and right.
    const eng::Vector2 v = directionAction_->ReadValue<eng::Vector2>();
    switch (button) {
        case 4:
            return v.y > 0.0f ? v.y : 0.0f;
        case 5:
            return v.y < 0.0f ? v.y : 0.0f;
        case 6:
            return v.x < 0.0f ? v.x : 0.0f;
        case 7:
            return v.x > 0.0f ? v.x : 0.0f;
        default:
            return 0.0f;
    }
}

int PadConfig::GetPadByName(std::string_view name) {
    // An unknown name gives the same 0 as "South"; FindPadButton tells the two apart.
    return FindPadButton(name).value_or(0);
}

bool PadConfig::HasJoystick() {
    bool any = false;
    for (const std::string& name : eng::Input::GetJoystickNames()) {
        if (name.empty())
            continue;
        eng::Debug::Log("Joystick connected: " + name);
        any = true;
    }
    if (!any)
        eng::Debug::Log("No joystick connected");
    return any;
}

int PadConfig::GetPressedPadButton() const {
    // The lowest id wins when several go down together. Stick directions count through IsDown, so
    // pushing the stick up is captured as button 4.
    for (int id = 0; id < kPadButtonCount; ++id)
        if (IsDown(id))
            return id;
    return kNoPadButton;
}

int PadConfig::GetPressedKey() {
    for (eng::KeyCode key : eng::AllKeyCodes())
        if (eng::Input::GetKeyDown(key))
            return static_cast<int>(key);
    return 0;
}

void PadConfig::OnGUI() {
    if (!showDebugOverlay)
        return;
    // The overlay reads the pad itself, not the action set or the stored states, so its values are
    // independent of Setup and Tick.
    const eng::Gamepad* pad = eng::Gamepad::current();
    if (pad == nullptr) {
        // Only the game pad is modelled; without one there is no generic joystick to read.
        eng::GUILayout::Label("Pad: none");
        return;
    }
    auto stick = [pad](const char* caption, const char* control) {
        const eng::Vector2 v = pad->ReadStick(control);
        eng::GUILayout::Label(fmt::format("{}: ({:.2f}, {:.2f})", caption, v.x, v.y));
    };
    auto pressed = [pad](const char* caption, const char* control) {
        eng::GUILayout::Label(
            fmt::format("{}: {}", caption, pad->ReadButton(control) > 0.5f ? "pressed" : "-"));
    };
    auto analogue = [pad](const char* caption, const char* control) {
        eng::GUILayout::Label(fmt::format("{}: {:.2f}", caption, pad->ReadButton(control)));
    };
    stick("Left stick", "LeftStick");
    stick("Right stick", "RightStick");
    for (const char* face : {"South", "East", "West", "North"})
        pressed(face, face);
    // Shoulders and triggers show their raw value, while the face buttons and the d-pad are
    // reduced to pressed or not at 0.5.
    for (const char* button : {"LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger"})
        analogue(button, button);
    for (const char* dpad : {"DpadUp", "DpadDown", "DpadLeft", "DpadRight"})
        pressed(dpad, dpad);
}

}  // namespace game
