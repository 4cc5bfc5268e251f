/*
 * Turns the input manager's state into calls on the registered listeners and answers polls about
 * single actions. UpdateInput drives a frame: the direction goes out first, then the buttons in
 * table order through ProcessButton, then the end-of-frame call. The inputEnabled_ flag gates both
 * the polls and the forwarding, so switching it changes both at once. The pointer handlers notify
 * nobody: they only record state that is read back through the getters.
 */
#include "game/field/view/FieldInputRelay.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {

// The buttons of the per-frame step, in the order they are processed: (action, button).
constexpr int kButtonOrder[][2] = {{0, 0}, {1, 1}, {9, 2}, {8, 3}, {4, 4}, {5, 5}, {10, 6}};

bool TouchStartsOverUi() {
    return eng::Input::touchCount() > 0 && eng::EventSystem::IsPointerOverGameObject(0);
}

}  // namespace

// Acceptance is asked at each listener's turn, so a callback can still change whether a later
// listener gets the same event. The loop runs over listeners_ itself: a callback must not add or
// remove listeners, as that invalidates the iteration.
template <class Call>
void FieldInputRelay::Notify(Call call) {
    for (IFieldInputListener* listener : listeners_)
        if (listener->IsAcceptingInput())
            call(*listener);
}

void FieldInputRelay::SetEnabled(bool value) {
    // The release has to come before the flag changes: ReleaseButton and IsHeld both give up while
    // inputEnabled_ is false.
    if (!value)
        ReleaseButton(&InputAction::Cancel, 1);
    inputEnabled_ = value;
}

bool FieldInputRelay::IsPressed(const InputAction* action) const {
    if (!inputEnabled_ || action == nullptr || !InputManager::HasInstance())
        return false;
    InputManager& input = *InputManager::Instance();
    // A left click is a confirm only off the interface; the pointer's ray through the interface is cast only
    // when the answer can depend on it.
    const bool overUi =
        input.DependsOnMouseConfirm(*action, kRepeatSource) && eng::EventSystem::IsPointerOverGameObject();
    return input.IsInput(*action, kRepeatSource, !overUi) || input.IsInput(*action);
}

bool FieldInputRelay::IsHeld(const InputAction* action) const {
    if (!inputEnabled_ || action == nullptr || !InputManager::HasInstance())
        return false;
    return InputManager::Instance()->IsHeld(*action);
}

bool FieldInputRelay::IsReleased(const InputAction* action) const {
    if (!inputEnabled_ || action == nullptr || !InputManager::HasInstance())
        return false;
    return InputManager::Instance()->IsReleased(*action);
}

eng::Vector2 FieldInputRelay::GetMoveVector() {
    eng::Vector2 v{0.0f, 0.0f};
    if (!InputManager::HasInstance())
        return v;
    InputManager& input = *InputManager::Instance();
    if (input.IsHeld(InputAction::Left))
        v.x -= 1.0f;
    if (input.IsHeld(InputAction::Right))
        v.x += 1.0f;
    if (input.IsHeld(InputAction::Up))
        v.y += 1.0f;
    if (input.IsHeld(InputAction::Down))
        v.y -= 1.0f;
    return v;
}

void FieldInputRelay::UpdateInput() {
    if (!inputEnabled_)
        return;
    const eng::Vector2 v = GetMoveVector();
    // A zero direction is not sent; listeners notice standing still by getting OnInputFrame
    // without an OnMove before it.
    if (v.x != 0.0f || v.y != 0.0f)
        Notify([&](IFieldInputListener& l) { l.OnMove(v); });
    // The entry {9, 2} asks about action 9 and reports button 2. ProcessButton tests the flag
    // again, so a listener that switches the relay off here also stops the remaining buttons.
    for (const auto& [action, button] : kButtonOrder)
        ProcessButton(&InputAction::FromId(action), button);
    Notify([](IFieldInputListener& l) { l.OnInputFrame(); });
}

void FieldInputRelay::ProcessButton(const InputAction* action, int button) {
    if (!inputEnabled_ || action == nullptr)
        return;
    // The press test comes first, so a repeated press of a held key arrives as another down, not
    // as held.
    if (IsPressed(action))
        Notify([&](IFieldInputListener& l) { l.OnButtonDown(button); });
    else if (IsHeld(action))
        Notify([&](IFieldInputListener& l) { l.OnButtonHeld(button); });
    else if (IsReleased(action))
        Notify([&](IFieldInputListener& l) { l.OnButtonUp(button); });
}

void FieldInputRelay::ReleaseButton(const InputAction* action, int button) {
    if (!inputEnabled_ || action == nullptr)
        return;
    // A key let go in this frame is no longer held, hence the second test.
    if (IsHeld(action) || IsReleased(action))
        Notify([&](IFieldInputListener& l) { l.OnButtonUp(button); });
}

void FieldInputRelay::OnPointerDown(const eng::Vector3& position) {
    if (!inputEnabled_ || TouchStartsOverUi())
        return;
    pointerPosition_ = position;
    pointerDown_ = true;
    pointerFlag_ = false;
}

void FieldInputRelay::OnPointerMove(const eng::Vector3& position) {
    if (pointerDown_)
        pointerPosition_ = position;
}

void FieldInputRelay::OnPointerUp(const eng::Vector3& position) {
    // A press refused by OnPointerDown leaves pointerDown_ false, so its release is dropped as
    // well.
    if (!pointerDown_)
        return;
    releasedOverUi_ = TouchStartsOverUi();
    pointerPosition_ = position;
    pointerReleased_ = true;
    pointerFlag_ = false;
    pointerDown_ = false;
}

// Duplicates are not filtered: a listener added twice is called twice, and RemoveListener drops
// both entries.
void FieldInputRelay::AddListener(IFieldInputListener* listener) {
    if (listener != nullptr)
        listeners_.push_back(listener);
}

void FieldInputRelay::RemoveListener(const IFieldInputListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void FieldInputRelay::AddListeners(std::span<IFieldInputListener* const> listeners) {
    for (IFieldInputListener* listener : listeners)
        AddListener(listener);
}

}  // namespace game
