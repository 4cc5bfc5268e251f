#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The pictures of a two-state switch: an on and an off picture and a knob that slides between two x
// positions. Main thread only.
class ToggleSwitchView : public eng::MonoBehaviour {
public:
    ToggleSwitchView();

    // The knob's transform, taken from its object.
    void CacheKnob();
    // The state's picture shown and the other hidden; the knob at the state's x, its y kept.
    void Show(bool on);

    eng::Ref<eng::GameObject> offObject;
    eng::Ref<eng::GameObject> onObject;
    eng::Ref<eng::GameObject> knobObject;
    float onX = -55.0f;
    float offX = -140.0f;

    std::string TypeName() const override { return "ToggleSwitchView"; }

private:
    eng::Ref<eng::Transform> knob_;
};

}  // namespace game
