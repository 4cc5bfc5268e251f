// The field map controller's encounter queries by tile, position and object, and the small switches the
// field's scripts and neighbours call: object groups, the map's layers, the map views' frames, tiles and
// query, the talk target tracker's renderer and value, and the camera rig's offsets and lock.

#include "engine/core/GameObject.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldObjectTalkTarget.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

// --- encounters ---

std::optional<EncounterAreaEntry> FieldMapController::GetEncounterAtTile(const eng::Vector3& tile) const {
    // Without a current map, or with a tile grid that is not an EncounterMap, the cast gives null
    // and the answer is "no encounter". The tile's z plays no part in the lookup.
    FieldEntity* map = GetCurrentMap();
    const auto* encounters =
        map != nullptr ? dynamic_cast<const EncounterMap*>(map->tileGrid.get()) : nullptr;
    if (encounters == nullptr)
        return std::nullopt;
    const eng::Vector2 cell{tile.x, tile.y};
    std::optional<EncounterAreaEntry> entry = encounters->GetEncounterAt(cell);
    if (!entry.has_value())
        return std::nullopt;
    // A no-encounter zone overrides an entry the grid does have. The zones live in the checker,
    // which SetUpSteps fills from the map and ReleaseSteps drops, so while there is no checker the
    // grid alone decides.
    if (encounterChecker_ != nullptr && encounterChecker_->IsInNoEncounterZone(cell))
        return std::nullopt;
    return entry;
}

// Wrapping has to come before the tile conversion: the wrap works on world coordinates within the
// loop rectangle, and the grid is then asked about the tile inside the map. The z passes through
// unchanged. GetEncounterAt, the step check's query, ends here too, with z 0.
std::optional<EncounterAreaEntry> FieldMapController::GetEncounterAtPosition(
    const eng::Vector3& position) const {
    const eng::Vector2 wrapped = LoopMapUtil::WrappedPosition(GetLoopRect(), {position.x, position.y});
    return GetEncounterAtTile(WorldToTile({wrapped.x, wrapped.y, position.z}));
}

std::optional<EncounterAreaEntry> FieldMapController::GetEncounterAtObject(
    const eng::Component& object) const {
    return GetEncounterAtPosition(object.transform()->position());
}

// --- object groups and the map's layers ---

void FieldMapController::RefreshObjectGroups() {
    // The registry is refreshed before the views' data. A map need not have all three kinds of
    // view data, so null entries are skipped.
    ObjectGroupRegistry::Instance().Refresh();
    for (const std::shared_ptr<MapViewData>& data : {flatMapViewData_, tiltMapViewData_, fixedMapViewData_})
        if (data != nullptr)
            data->Refresh();
}

void FieldMapController::ResetObjectGroups() {
    ObjectGroupRegistry::Instance().Clear();
}

void FieldMapController::SetMapLayersActive(bool active) {
    if (builder_ != nullptr)
        builder_->SetLayersActive(active);
}

// --- the map views ---

void FieldMapController::SetMapViewFrame(std::int32_t index, bool flag) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            layer->SetAnimationFrame(index, flag);
}

// The fixed view goes through a different call that has no place for the last argument. With (5,
// true, 2, 7) the flat and tilt views receive all four values, while the fixed view receives 5,
// true and 2, and the 7 is dropped.
void FieldMapController::SetMapViewTiles(std::int32_t value, bool flag, std::int32_t second,
                                         std::int32_t third) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
        if (MapViewLayer* layer = view.get())
            layer->SetTileState(value, flag, second, third);
    if (MapViewLayer* fixed = fixedMapView_.get())
        fixed->SetTileState3(value, flag, second);
}

// Without a flat view the result is 0, which a caller can't tell from a query that itself answers
// 0.
std::int32_t FieldMapController::QueryFlatMapView(std::int32_t a, std::int32_t b, std::int32_t c) const {
    const MapViewLayer* flat = flatMapView_.get();
    return flat != nullptr ? flat->Query(a, b, c) : 0;
}

// --- the talk target tracker and the camera rig ---

void FieldMapController::SetMoverRenderer(bool enabled) {
    if (directionMover_ == nullptr)
        return;
    // Only the first target with a living actor is switched, and the return ends the search there.
    // Targets of another type, or whose actor is gone, are passed over, so with a dead actor first
    // and a living one second, the second is switched.
    for (const TalkTargetActorPtr& target : directionMover_->GetActors()) {
        const auto* wrapped = dynamic_cast<const FieldObjectTalkTarget*>(target.get());
        FieldActor* actor = wrapped != nullptr ? wrapped->GetActor() : nullptr;
        if (eng::Alive(actor)) {
            actor->SetRendererEnabled(enabled);
            return;
        }
    }
}

void FieldMapController::SetMoverValue(std::int32_t value) {
    if (directionMover_ != nullptr)
        directionMover_->SetValue(value);
}

// Nothing is remembered here: without a rig the offsets are lost, and a rig that arrives later has
// to be given them again. The same holds for the lock below.
void FieldMapController::SetFollowOffsets(float a, float b) {
    if (MapCameraRig* rig = cameraFollow_.get())
        rig->SetOffsets(a, b);
}

void FieldMapController::SetFollowLock(bool locked) {
    if (MapCameraRig* rig = cameraFollow_.get())
        rig->horizontalLock = locked;
}

}  // namespace game
