/*
 * Turns a field actor's place into area map coordinates and answers the heading and linked id that
 * go with it. ComputePosition picks between the actor's own position, a listed point and the map's
 * centre, while GetViewRelativePosition works from the actor's world position. Both can overwrite
 * the tracker's shared position, so the later call decides what it holds. Set has to supply the
 * source, actor and link first; without them the methods fall back to the centre, the stored
 * position or 0.
 */
#include "game/ui/managers/MapEntityTracker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/MapPositionHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/IFieldMapSource.h"
#include "game/ui/managers/MapEntityLink.h"
#include "game/ui/managers/MapPointData.h"

namespace game {

namespace {
// Flooring a double keeps odd sizes on the lower tile, also below zero: 7 gives 3, and -3 gives -2
// where integer division would give -1.
std::int32_t FloorHalf(std::int32_t value) {
    return static_cast<std::int32_t>(std::floor(static_cast<double>(value) / 2.0));
}
}  // namespace

// The link is kept as a plain pointer and not owned, so it must stay alive until Clear or another
// link replaces it.
void MapEntityTracker::Set(IFieldMapSource* source, eng::Component* tracked, MapEntityLink* link) {
    MapTracker::Set(source, tracked);
    entityLink = link;
}

void MapEntityTracker::Clear() {
    MapTracker::Clear();
    entityLink = nullptr;
}

std::int32_t MapEntityTracker::GetHeading() const {
    const std::int32_t heading = MapTracker::GetHeading();
    if (mapSource != nullptr && mapSource->QueryFlag(1))
        return 0;
    return heading;
}

eng::Vector3 MapEntityTracker::ComputePosition(MapEntityTracker& tracker, const IFieldMapInfo& mapInfo,
                                               const std::vector<MapPointData*>* points) {
    if (tracker.mapSource != nullptr && tracker.mapSource->IsActorPlaced())
        return tracker.GetMapPosition();
    // The centre is the starting value: a matching point overwrites only x and y, and the hook
    // receives the centre to adjust.
    CenterOf(tracker.position, mapInfo);
    if (points != nullptr) {
        for (const MapPointData* point : *points) {
            if (point == nullptr)
                throw eng::NullReferenceException("MapEntityTracker: a null entry in the map points");
            // The first match returns at once, so the hook is skipped and later entries are not
            // looked at.
            if (point->kind == 0 && point->groupId == mapInfo.GetMapId()) {
                tracker.position.x = point->position.x;
                tracker.position.y = point->position.y;
                return tracker.position;
            }
        }
    }
    // The link can be null here, since a tracker set without one still reaches this call.
    ServiceHub::Instance().GetSideHook<MapPositionHook>().AdjustMapPosition(tracker.entityLink, &mapInfo,
                                                                            tracker.position);
    return tracker.position;
}

// A map of 25 by 18 tiles gives tile (12, 9).
void MapEntityTracker::CenterOf(eng::Vector3& out, const IFieldMapInfo& mapInfo) {
    const std::int32_t width = mapInfo.GetWidth();
    const std::int32_t height = mapInfo.GetHeight();
    TileToMapPosition(out, static_cast<float>(FloorHalf(width)), static_cast<float>(FloorHalf(height)),
                      static_cast<float>(width), static_cast<float>(height));
}

eng::Vector3 MapEntityTracker::GetViewRelativePosition() {
    if (!actor || mapSource == nullptr)
        return position;
    const eng::Vector3 world = actor->transform()->position();
    const eng::Vector2 origin = mapSource->GetOrigin();
    const eng::Vector3 offset{world.x - origin.x, world.y - origin.y, world.z};
    const eng::Rect area = mapSource->GetAreaRect(offset);
    const float cx =
        area.width != 0.0f
            ? offset.x
            : MapTracker::HoldInsideMap(offset.x, kTilePixels * static_cast<float>(mapSource->GetWidth()),
                                        FieldViewConstants::viewSize.x);
    const float cy =
        area.height != 0.0f
            ? offset.y
            : MapTracker::HoldInsideMap(offset.y, kTilePixels * static_cast<float>(mapSource->GetHeight()),
                                        FieldViewConstants::viewSize.y);
    // With world x 500 and origin x 100 the offset is 400; left as it is, it gives x = 100, the
    // origin itself, and held at 350 it gives 150. The y terms are swapped to turn the axis
    // downward.
    position.x = world.x - cx;
    position.y = cy - world.y;
    return position;
}

std::int32_t MapEntityTracker::GetLinkedId() const {
    if (entityLink == nullptr)
        return 0;
    const std::int32_t id = entityLink->GetCurrentId();
    const std::optional<std::int32_t> state = entityLink->GetRecordState(id);
    if (!state || *state == 1)
        return 0;
    return id;
}

}  // namespace game
