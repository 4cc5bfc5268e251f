#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Where a battle unit stands on the user interface: the top of its sprite seen by the battle camera
// (camera entry 4, drawing into screen layer 3), brought from that layer to the screen and from the screen
// into the UI camera's world (camera entry 2). Main thread only.
class ScreenAnchor {
public:
    static constexpr std::int32_t kBattleCamera = 4;
    static constexpr std::int32_t kUiCamera = 2;
    static constexpr std::int32_t kBattleLayer = 3;
    // The sprite's top centre, and its centre.
    static constexpr std::int32_t kAnchorCode = 4;
    static constexpr std::int32_t kCentreCode = 5;

    ScreenAnchor() = delete;

    // The UI-world point over the unit's object; none without the camera manager, its two cameras or the
    // object.
    static std::optional<eng::Vector3> UiPointOver(const eng::GameObject* unitObject);
    // The same for another point of the sprite (an anchor code of BattleEffectLookup).
    static std::optional<eng::Vector3> UiPointOver(const eng::GameObject* unitObject,
                                                   std::int32_t anchorCode);
    // The size of the unit's sprite (its battle sprite renderer's bounds); zero without one.
    static eng::Vector2 SpriteSize(const eng::GameObject* unitObject);
    // Moves the UI object (keeping its depth) over the unit's object; false, and nothing moved, when there
    // is no such point.
    static bool PlacePointer(eng::Transform* uiObject, const eng::GameObject* unitObject);
};

}  // namespace game
