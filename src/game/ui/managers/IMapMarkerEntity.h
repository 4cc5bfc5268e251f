#pragma once

#include "engine/math/Vector.h"

namespace game {

// A field entity an area map marker stands for, as the marker records ask it: whether it places itself on the
// map, its own map position (worked out by its sprite widget from its transform), and where a marker put it.
class IMapMarkerEntity {
public:
    virtual ~IMapMarkerEntity() = default;

    virtual bool PlacesItself() const = 0;
    virtual eng::Vector3 GetOwnMapPosition() const = 0;
    virtual void SetMapPosition(const eng::Vector3& position) = 0;
};

}  // namespace game
