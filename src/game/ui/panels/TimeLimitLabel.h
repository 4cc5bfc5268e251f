#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class Text;
class Transform;
}  // namespace eng

namespace game {

// The countdown label: the remaining time as two-digit minutes and seconds, and the screen anchoring copied
// from another rect. A time below zero shows as 00, the countdown never reads negative.
class TimeLimitLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Component> frame;

    // The frame hidden, then the label's own game object.
    void Hide();
    void SetTime(std::int32_t minutes, std::int32_t seconds);
    // The anchoring of the source copied onto this object's rect and the label's.
    void AlignTo(const eng::Transform* source);
    // Anchor min, anchor max and pivot of the source copied onto the target; a target (or source) that is not
    // a rect is an error and nothing is copied.
    static void CopyRectLayout(eng::Transform* target, const eng::Transform* source);

    std::string TypeName() const override { return "TimeLimitLabel"; }
};

}  // namespace game
