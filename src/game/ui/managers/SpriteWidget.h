#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

// One icon of the area map and the mini-map: an interface image placed in map-drawing coordinates (y growing
// downward, turned into the engine's upward axis) and turned by a heading. `DirectionAngles` are the degrees
// of headings 0 to 3 (content: the sample game's prefab builder sets them). Every call does nothing while the
// image is missing. Main thread only.
class SpriteWidget : public eng::MonoBehaviour {
public:
    static inline std::array<float, 4> DirectionAngles{180.0f, -90.0f, 0.0f, 90.0f};

    // A copy of the prefab under the parent (local values kept), at the local origin; its SpriteWidget.
    static SpriteWidget* Create(const eng::GameObject* prefab, eng::Transform* parent);

    // The image's sprite, sized to the sprite's rectangle times `scale` ((0, 0) for no sprite).
    void SetSprite(eng::Sprite* sprite, std::int32_t scale);
    // Local position (x, −y, 0).
    void SetPosition(const eng::Vector3& position);
    // Turns about z by DirectionAngles[heading] + angle; nothing for a heading of 4 or more.
    void SetDirection(std::int32_t heading, float angle);
    // Heading 3 for x < 0, else 2 for y < 0, else 1 for x > 0, else 0; then SetDirection.
    void SetDirectionFromVector(const eng::Vector3& vector, float angle);
    void SetImageEnabled(bool enabled);
    // Clears the image's sprite and lets the image go.
    void ClearImage();

    std::string TypeName() const override { return "SpriteWidget"; }

    eng::Ref<eng::Image> image;
};

}  // namespace game
