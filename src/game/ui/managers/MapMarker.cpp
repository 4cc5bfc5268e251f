/*
 * Creates area map markers in a list the caller owns, binds or unbinds them there by id or all
 * together, and works out where a marked entity lies on a map. A marker stores plain pointers to
 * the objects it is bound to and never frees them, so it should be unbound before they go away.
 */
#include "game/ui/managers/MapMarker.h"

#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/IMapMarkerEntity.h"
#include "game/ui/managers/MapLocation.h"
#include "game/ui/managers/MapTracker.h"

namespace game {

void MapMarker::Unbind() {
    ownerA = nullptr;
    ownerB = nullptr;
    bound = false;
}

void MapMarker::Bind(const void* a, const void* b) {
    ownerA = a;
    ownerB = b;
    bound = true;
}

// Ids are not checked for duplicates: a second marker with the same id is appended too. The
// returned pointer survives growth of the list, which moves only the owning pointers, and ends
// when the marker is removed.
MapMarker* MapMarker::Create(std::vector<std::unique_ptr<MapMarker>>* list, std::int32_t id, std::int32_t arg,
                             const void* payload) {
    if (list == nullptr)
        return nullptr;
    auto marker = std::make_unique<MapMarker>();
    marker->markerId = id;
    marker->markerArg = arg;
    marker->payload = payload;
    list->push_back(std::move(marker));
    return list->back().get();
}

void MapMarker::UnbindAll(const std::vector<std::unique_ptr<MapMarker>>* list) {
    if (list == nullptr)
        return;
    for (const std::unique_ptr<MapMarker>& marker : *list)
        marker->Unbind();
}

void MapMarker::UnbindById(const std::vector<std::unique_ptr<MapMarker>>* list, std::int32_t id) {
    if (list == nullptr)
        return;
    for (const std::unique_ptr<MapMarker>& marker : *list)
        if (marker->markerId == id)
            marker->Unbind();
}

void MapMarker::BindById(const std::vector<std::unique_ptr<MapMarker>>* list, const void* a, std::int32_t id,
                         const void* b) {
    if (list == nullptr)
        return;
    // The loop does not stop at a match, so markers sharing an id are all bound to the same pair.
    for (const std::unique_ptr<MapMarker>& marker : *list)
        if (marker->markerId == id)
            marker->Bind(a, b);
}

eng::Vector3 MapMarker::GetMapPosition(IMapMarkerEntity& entity, const IFieldMapInfo& mapInfo,
                                       const MapLocation* location) {
    // An entity that places itself ignores the location, and nothing is stored into it on this
    // path.
    if (entity.PlacesItself() || location == nullptr)
        return entity.GetOwnMapPosition();
    eng::Vector3 result{0.0f, 0.0f, 0.0f};
    MapTracker::TileToMapPosition(result, location->tileX, location->tileY,
                                  static_cast<float>(mapInfo.GetWidth()),
                                  static_cast<float>(mapInfo.GetHeight()));
    entity.SetMapPosition(result);
    return result;
}

bool MapMarker::IsOnMap(const IFieldMapInfo& mapInfo, const MapLocation* location) {
    return mapInfo.GetMapId() == (location != nullptr ? location->mapId : -1);
}

}  // namespace game
