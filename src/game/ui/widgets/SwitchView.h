#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

// The look of an on/off switch: one object shown while on, another while off, and a knob slid between two
// x positions. Main thread only.
class SwitchView : public eng::MonoBehaviour {
public:
    float onKnobX = -55.0f;
    float offKnobX = -140.0f;
    eng::Ref<eng::GameObject> offObject;
    eng::Ref<eng::GameObject> onObject;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Transform> knob;

    // Shows the object of the state and moves the knob to its x (keeping the knob's y).
    void SetOn(bool on);

    std::string TypeName() const override { return "SwitchView"; }
};

}  // namespace game
