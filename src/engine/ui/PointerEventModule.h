#pragma once

#include <map>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class GameObject;

// Turns the device's pointers into the UI's pointer events, once a frame: the touches of the frame when
// there are any, else the mouse's three buttons. A press sends pointer-down to the nearest object, from the
// graphic on top at the point (EventSystem::RaycastTop) up through its parents, with an active, enabled
// pointer-down handler, and notes that object and the nearest click handler. The release sends pointer-up
// to the noted object, and pointer-click to the noted click handler when the graphic on top at the release
// point leads to the same one (a press that slides off its part and lets go elsewhere clicks nothing).
// Main thread only.
class PointerEventModule : public MonoBehaviour {
public:
    void Update() override;
    void OnDisable() override;

    // One pointer's press and release at a screen point, as Update takes them from the device; tests call
    // them directly.
    void Press(int pointerId, PointerEventData::InputButton button, const Vector2& position);
    void Release(int pointerId, PointerEventData::InputButton button, const Vector2& position);
    // Whether a press of the pointer is held (pressed, not yet released).
    bool IsHeld(int pointerId) const { return presses_.count(pointerId) != 0; }

    std::string TypeName() const override { return "PointerEventModule"; }

private:
    struct Held {
        Ref<GameObject> pressTarget;
        Ref<GameObject> clickTarget;
        Vector2 pressPosition{};
    };

    std::map<int, Held> presses_;
};

}  // namespace eng
