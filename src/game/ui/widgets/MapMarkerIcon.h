#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Sprite;
}  // namespace eng

namespace game {

// The visible part of a map screen marker: the image (also what is turned and placed), the anchor the
// cursor follows, the animator and the part shown only while the marker animates. Each operation skips a
// missing part. Main thread only.
class MapMarkerIcon : public eng::MonoBehaviour {
public:
    // The arrow angle of each facing 0 to 3, in degrees about the screen's normal: the map data's table,
    // the same for the grid family's map screen and the pointer family's map viewer.
    static constexpr std::array<float, 4> kFacingAngles{180.0f, 90.0f, 0.0f, 270.0f};

    // Lets the engine copy a marker template's icon holder with its parts.
    static void RegisterCopier();

    void SetSprite(eng::Sprite* sprite);
    void SetLocalPosition(const eng::Vector3& position);
    void SetRotation(const eng::Quaternion& rotation);
    void SetImageEnabled(bool enabled);
    // Animator on or off and the animated part shown with it; turning off replays the current state from
    // its start, so the icon rests on its first frame.
    void SetAnimating(bool on);
    void Hide();

    // Prefab settings.
    eng::Ref<eng::Image> image;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> animatedPart;

    std::string TypeName() const override { return "MapMarkerIcon"; }
};

}  // namespace game
