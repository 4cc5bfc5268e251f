#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

// A marker's look on a map view: its icon and the part turned to its facing. Main thread only.
class MapMarkerView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Transform> arrow;

    // A copy of the template under the parent with its view (one is added when the template has none).
    // InvalidOperationException without a template.
    static MapMarkerView* Create(eng::GameObject* prefab, eng::Transform* parent);
    // The view's local position is (x, -y, 0): the data's y runs downwards.
    static void SetLocalPosition(MapMarkerView* view, const eng::Vector2& position);
    // The icon's sprite at its own size times the factor; hidden without a sprite.
    static void SetIcon(MapMarkerView* view, eng::Sprite* sprite, float sizeFactor);
    // The arrow turned to the direction (x right, y up); nothing for a zero direction.
    static void SetDirection(MapMarkerView* view, const eng::Vector2& direction);

    std::string TypeName() const override { return "MapMarkerView"; }
};

}  // namespace game
