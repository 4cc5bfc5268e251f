#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace eng {
class Component;
class RectTransform;
}  // namespace eng

namespace game {

class BattleUnit;
class BattleUnitView;

// Puts an interface element (a cursor, a marker, a label) over a battle unit drawn in the world: a point of
// the unit's sprite goes from the battle layer to the screen, through the world camera (camera entry 4) to a
// screen point, and through the interface camera (entry 2) to a local point of the battle menu host's screen
// rectangle, raised by the host's window offset. The element's width is the x of its rect transform's size.
// Placement types: 2 mirrored; 5 by the unit's side (1 mirrored, 0 normal, any other neither offset nor
// mirrored); any other normal. Main thread only.
class WorldToUiPlacement {
public:
    WorldToUiPlacement() = delete;

    static constexpr std::int32_t kMirroredType = 2;
    static constexpr std::int32_t kBySideType = 5;
    // A unit with a condition of this kind is drawn higher, so its pointers are raised too.
    static constexpr std::int32_t kRaisedConditionId = 607;
    static constexpr std::int32_t kBattleLayer = 3;

    // A point of the battle layer in screen space: point x (S.y / L.y) + S / 2 - L / 2, with S the effective
    // screen size and L the battle layer's size.
    static eng::Vector3 LayerToScreenSpace(const eng::Vector3& point);
    // A point of the battle layer as a local point of the host's screen rectangle: the layer step, the world
    // camera's screen point, then the interface camera's local point in the rectangle. Needs the host and
    // the camera manager.
    static eng::Vector2 LayerToHostPoint(const eng::Vector3& point);
    // A battle-layer point as a local point of the rectangle: the layer step, the world camera's screen
    // point, then the interface camera's local point in the rectangle. Needs the camera manager.
    static eng::Vector2 LayerToRectPoint(const eng::Vector3& point, const eng::RectTransform* rect);
    // The number popups' canvas conversion (BattleSeams::popupCanvasPoint): the point at depth 1 in the
    // battle window host's screen rectangle raised by its window offset's y, or in `fallback` where no host
    // runs; the point as it is without the screen and camera managers.
    static eng::Vector2 LayerToPopupCanvas(eng::Vector2 point, const eng::RectTransform* fallback);
    // Installs the conversion in the battle's seams (start-up).
    static void InstallPopupCanvas();
    // The unit's battle view (its view object's or the view itself) when its body renderer shows a sprite;
    // null for no unit, no view, no body renderer or no sprite.
    static const BattleUnitView* FindSpriteView(const BattleUnit* unit);
    // Above the unit's sprite top (half the sprite height higher for a raised unit); the scale is kept.
    static void PlaceAboveTarget(eng::Component* element, const BattleUnit* target);
    // Over the sprite's upper part, moved by the side offset and mirrored by the facing (a quarter of the
    // sprite height higher for a raised unit).
    static void PlaceOverTarget(eng::Component* element, const BattleUnit* target, std::int32_t type);
    // At the sprite's upper-left corner, centred on it and moved by the unit record's int columns 1 and 2;
    // scale 1.
    static void Follow(eng::Component* element, const BattleUnit* target);
    static float GetSideOffset(const eng::Component* element, const BattleUnit* target, std::int32_t type);
    static float GetFacing(const BattleUnit* target, std::int32_t type);
};

}  // namespace game
