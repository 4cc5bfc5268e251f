#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

// The drawing settings of a particle system on the same object: its flip, per axis 0 (as emitted) or 1
// (mirrored). Nothing is drawn.
class ParticleSystemRenderer final : public Component {
public:
    ParticleSystemRenderer() = default;
    Vector3 flip{0.0f, 0.0f, 0.0f};
    std::string TypeName() const override { return "ParticleSystemRenderer"; }
};

}  // namespace eng
