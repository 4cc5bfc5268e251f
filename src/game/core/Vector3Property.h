#pragma once

#include "engine/math/Vector.h"

namespace game {

// A three-float vector field its owner exposes through a getter and a setter (zero until set).
class Vector3Property {
public:
    const eng::Vector3& Get() const { return value_; }
    void Set(const eng::Vector3& value) { value_ = value; }

private:
    eng::Vector3 value_;
};

}  // namespace game
