#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace eng {

class GameObject;

// The pointer side of the UI event system, as far as the game asks it: whether the pointer is over a
// user-interface element, and which element is on top at a point (PointerEventModule sends the pointer
// events there). Per engine; main thread only.
class EventSystem {
public:
    EventSystem() = delete;

    // True when the scripted mouse position lies inside the rectangle of an active, enabled graphic that
    // takes pointer hits (its rect transform's rectangle placed at its world position, as on an overlay
    // canvas), or whatever a test override says.
    static bool IsPointerOverGameObject();
    // The same for one pointer id (a touch's finger id); the engine has a single pointer.
    static bool IsPointerOverGameObject(int pointerId);
    // Tests: forces the answer (nullopt goes back to the graphics).
    static void SetPointerOverOverride(std::optional<bool> value);
    // The graphics test alone, at a screen point.
    static bool IsPointOverGraphic(const Vector2& screenPoint);
    // The object of the graphic on top at a screen point: of the active, enabled graphics that take pointer
    // hits and hold the point, the last in hierarchy order (scenes in load order, an object before its
    // children, children in order), which is the one drawn last. Null when none holds it.
    static GameObject* RaycastTop(const Vector2& screenPoint);

    // The selected user-interface object, null when none is (or it was destroyed).
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* selected);
};

}  // namespace eng
