#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/ui/managers/MapTracker.h"

namespace game {

class IFieldMapInfo;
class MapEntityLink;
class MapPointData;

// The tracker of the area map display: a MapTracker with the entity link it follows and the area map's
// special cases (the map's reference point when the actor is not placed, the heading hidden by map flag 1,
// the view's offset from the map origin). `viewSize` is the visible width and height of the field's map view
// in map units, a setting of the field. Main thread only.
class MapEntityTracker : public MapTracker {
public:
    using MapTracker::Set;
    void Set(IFieldMapSource* mapSource, eng::Component* actor, MapEntityLink* link);
    void Clear() override;

    // The MapTracker heading, 0 while the map answers true to flag 1.
    std::int32_t GetHeading() const override;

    // The actor's position when the map has it placed; otherwise the map's centre, replaced by the first
    // point of kind 0 whose group id is the map's id, and without such a point as the map-position hook
    // adjusts it. A null entry in the list is a NullReferenceException.
    static eng::Vector3 ComputePosition(MapEntityTracker& tracker, const IFieldMapInfo& mapInfo,
                                        const std::vector<MapPointData*>* points);
    // TileToMapPosition of the tile (width ÷ 2, height ÷ 2), halves rounded towards minus infinity.
    static void CenterOf(eng::Vector3& out, const IFieldMapInfo& mapInfo);
    // The actor's position against the view: the actor's offset from the origin, held inside the map on an
    // axis whose area rectangle has no size, taken from the actor's world position (y turned downward).
    eng::Vector3 GetViewRelativePosition();
    // The link's current id; 0 without a link, without a record for the id, or when its state value is 1.
    std::int32_t GetLinkedId() const;

    MapEntityLink* entityLink = nullptr;
};

}  // namespace game
