#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace eng

namespace game::items {

// A full-screen overlay: its root, an inner graphic the owner sizes and shows, and the rect laid over the
// whole screen. Main thread only.
class ScreenOverlay : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Graphic> inner;
    eng::Ref<eng::RectTransform> rect;

    // Shows the root with the inner graphic hidden, puts the rect at the world origin with local z 0 and
    // sizes it to the screen in pixels.
    void Layout();
    void Hide();

    std::string TypeName() const override { return "ScreenOverlay"; }
};

}  // namespace game::items
