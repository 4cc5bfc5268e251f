#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace eng {

class GameObject;

// The pointer side of the UI event system, as far as the game asks it: whether the pointer is over a
// user-interface element. Per engine; main thread only.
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

    // The selected user-interface object, null when none is (or it was destroyed).
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* selected);
};

}  // namespace eng
