#pragma once

#include "engine/math/Vector.h"

namespace game {

// A field actor's facing as a vector (its y dropped when both axes are set), for the area map's trackers.
class IFacingSource {
public:
    virtual ~IFacingSource() = default;

    virtual eng::Vector3 GetFacing() const = 0;
};

}  // namespace game
