#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// What the field view debug panel changes on the field's view component: the local scale of its scaled
// object, its step setting, an int setting and whether a sub-object shows. What each means is the view's.
// Main thread only.
class IFieldViewComponent {
public:
    virtual ~IFieldViewComponent() = default;
    virtual void SetScale(const eng::Vector3& scale) = 0;
    virtual void SetStepValue(float value) = 0;
    virtual void SetViewNumber(std::int32_t value) = 0;
    virtual void SetPartVisible(bool visible) = 0;
};

}  // namespace game
