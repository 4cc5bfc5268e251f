/*
 * Runs the editing of a text field: a left click focuses it, and each Update while focused applies
 * the frame's typing or ends the edit. The text changes only through set_text, which cuts it to
 * the limit and raises the event only when the result differs.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace eng {

namespace {

// Whether the object is the field's own or one below it.
bool IsWithin(const GameObject* object, const Transform* field) {
    for (const Transform* at = object != nullptr ? object->transform() : nullptr; at != nullptr;
         at = at->parent())
        if (at == field)
            return true;
    return false;
}

}  // namespace

void InputField::set_text(const std::string& text) {
    std::string kept = text;
    if (characterLimit_ > 0)
        kept.resize(Utf8::ByteOffset(kept, characterLimit_));
    if (kept == text_)
        return;
    // Stored before the event is raised, so a handler that reads text() gets the new value.
    text_ = std::move(kept);
    onValueChanged.Invoke(text_);
}

void InputField::set_characterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    set_text(text_);
}

void InputField::OnPointerClick(const PointerEventData& event) {
    if (event.button == PointerEventData::InputButton::Left && IsInteractable())
        ActivateInputField();
}

void InputField::Update() {
    if (!focused_)
        return;
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 mouse = Input::mousePosition();
        if (!IsWithin(EventSystem::RaycastTop({mouse.x, mouse.y}), transform())) {
            // Returns before the typing is read, so characters typed in this frame are not added.
            DeactivateInputField();
            return;
        }
    }
    std::string typed = text_;
    bool ended = false;
    for (const char c : Input::inputString()) {
        if (c == '\n') {
            ended = true;
            break;
        }
        if (c == '\b') {
            if (!typed.empty())
                typed.pop_back();
        } else {
            typed += c;
        }
    }
    // Set once for the whole frame: with "abc" and a limit of 3, typing d and then Backspace gives
    // "abc" again and raises nothing.
    set_text(typed);
    if (ended)
        DeactivateInputField();
}

}  // namespace eng
