#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

namespace managers {
class TouchPointer;
}

// The sample game's touch pointer prefab, built by code under the registry name `field_hud`/`touch_pointer`:
// a TouchPointer over its canvas group (starting clear, so only a press fades it in), its animator (the
// appear and disappear states, each played once over `kAnimationSeconds`), its sprite rig, a body image
// painted from the map icon atlas (frame 0 the marker, frame 1 the party icon), a tap-marker extra and five
// direction arrows under their root. None of its images takes pointer hits, so a touch on it is still a touch
// on the field.
class SampleTouchPointerPrefab {
public:
    static constexpr const char* kGroup = "field_hud";
    static constexpr const char* kName = "touch_pointer";
    static constexpr int kArrowCount = 5;
    // How fast the pointer follows the finger, in interface units a second.
    static constexpr float kFollowSpeed = 480.0f;
    // How long the pointer's appear and disappear states play.
    static constexpr float kAnimationSeconds = 0.25f;

    SampleTouchPointerPrefab() = delete;

    // Registers the builder under the registry's address of the prefab (nothing when the registry lacks it,
    // or the catalogue already holds the address) and the copiers of the pointer's components.
    static void Register();
    static void Build(eng::GameObject* root);
    // A copy of the loaded prefab under the parent, made inactive until the field's touch movement starts
    // it; null when the registry or the catalogue lacks the prefab.
    static managers::TouchPointer* CreateUnder(eng::Transform* parent);
};

}  // namespace game
