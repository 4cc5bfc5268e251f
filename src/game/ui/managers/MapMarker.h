#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

class IFieldMapInfo;
class IMapMarkerEntity;
struct MapLocation;

// A marker the area map screen adds by id and binds to, or unbinds from, the two objects it stands for. The
// screen keeps its markers in a list from Create until it clears the list, and unbinds them all before that.
// Main thread only.
class MapMarker {
public:
    MapMarker() = default;
    MapMarker(const MapMarker&) = delete;
    MapMarker& operator=(const MapMarker&) = delete;
    virtual ~MapMarker() = default;

    virtual void Unbind();
    virtual void Bind(const void* a, const void* b);

    // A new unbound marker at the origin, appended to the list (which owns it); nothing and null without a
    // list.
    static MapMarker* Create(std::vector<std::unique_ptr<MapMarker>>* list, std::int32_t id, std::int32_t arg,
                             const void* payload);
    // Unbind on every marker, in list order; nothing for no list.
    static void UnbindAll(const std::vector<std::unique_ptr<MapMarker>>* list);
    static void UnbindById(const std::vector<std::unique_ptr<MapMarker>>* list, std::int32_t id);
    static void BindById(const std::vector<std::unique_ptr<MapMarker>>* list, const void* a, std::int32_t id,
                         const void* b);

    // The entity's own map position when it places itself or when no location is given; otherwise the map
    // position of the location's tile on a map of the info's size, stored into the entity and returned.
    static eng::Vector3 GetMapPosition(IMapMarkerEntity& entity, const IFieldMapInfo& mapInfo,
                                       const MapLocation* location);
    // The info's map is the location's map, or is -1 when no location is given.
    static bool IsOnMap(const IFieldMapInfo& mapInfo, const MapLocation* location);

    const void* ownerA = nullptr;
    const void* ownerB = nullptr;
    eng::Vector3 position{0.0f, 0.0f, 0.0f};
    std::int32_t markerId = 0;
    std::int32_t markerArg = 0;
    const void* payload = nullptr;
    bool bound = false;
};

}  // namespace game
