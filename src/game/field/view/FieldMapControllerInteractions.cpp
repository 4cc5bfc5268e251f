// The field map controller as the view of the current map's interactive map objects: their wiring at map
// entry and the questions their interactions ask.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"

namespace game {

// Returns without touching anything when there is no current map or it has no root object. An
// interaction and an area belong together when the area's partner is the very object the
// interaction holds, so an interaction without an object ends up with no trigger areas.
void FieldMapController::WireObjectInteractions() {
    const FieldEntity* map = GetCurrentMap();
    eng::GameObject* root = map != nullptr ? map->GetRootObject() : nullptr;
    if (root == nullptr)
        return;
    const std::vector<FieldAreaActor*> areas = root->GetComponentsInChildren<FieldAreaActor>(true);
    for (MapObjectInteraction* interaction : root->GetComponentsInChildren<MapObjectInteraction>(true)) {
        interaction->view = this;
        // Emptied before the areas are matched, so wiring the same map a second time does not list
        // an area twice.
        interaction->triggerAreas.clear();
        for (FieldAreaActor* area : areas)
            if (interaction->object != nullptr && area->partner.get() == interaction->object.get())
                interaction->triggerAreas.emplace_back(area);
    }
}

// The mover is called only while it has a forced target; the value then goes along with the null
// target that replaces it, and otherwise it is dropped.
void FieldMapController::ResetInteraction(std::int32_t value) {
    if (directionMover_ != nullptr && directionMover_->GetForcedTarget() != nullptr)
        directionMover_->SetForcedTarget(nullptr, value, {}, 0);
}

bool FieldMapController::IsInteractionBlocked(std::int32_t query) const {
    if (host_ == nullptr)
        return false;
    switch (query) {
        case kQueryInputOff:
            return host_->IsBusy();
        case kQueryTriggerHeld:
        case kQueryEventRunning:
            return host_->HasCurrent();
        // An unknown query blocks nothing, the same answer as having no event host.
        default:
            return false;
    }
}

std::int32_t FieldMapController::GetCurrentMapId() const {
    const FieldEntity* map = GetCurrentMap();
    return map != nullptr ? map->GetId() : 0;
}

std::optional<MapStepInfo> FieldMapController::GetMapInfo(std::int32_t mapId) const {
    const FieldEntity* map = GetCurrentMap();
    // Only the current map can be described: with map 12 current, asking for 15 gives an empty
    // result, not a default record.
    if (map == nullptr || map->GetId() != mapId)
        return std::nullopt;
    return MapStepInfo{GetMapKind(), mapState_ == nullptr || mapState_->encountersFlag};
}

std::int32_t FieldMapController::GetCurrentAreaId() const {
    return mapState_ != nullptr ? mapState_->id : 0;
}

// True means the host handed back a sequence. An object without entity data is refused first,
// because its trigger kind is read from there.
bool FieldMapController::StartObjectTrigger(FieldActor& object) {
    if (host_ == nullptr || object.GetEntityData() == nullptr)
        return false;
    return host_->StartObjectSequence(&object, object.GetEntityData()->triggerKind, object.gameObject()) !=
           nullptr;
}

void FieldMapController::RefreshMusic() {
    PlayMapSound(false);
}

}  // namespace game
