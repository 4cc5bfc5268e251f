#pragma once

#include <string>

namespace eng {

// One event of an animator state: the operation a receiver of the animated object is asked for by name, at a
// normalised time of the state (0 its start, 1 its end), with the parameters the event carries.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

// A component that takes the events of the animator on its object (Animator::Update hands every event crossed
// in the step to each receiver of the object, in component order).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace eng
