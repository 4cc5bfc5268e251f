// The placed objects the saved location keeps: collected into the moved-object records when the field is
// saved, put back on their places after a load.

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/field/FieldLocationState.h"

namespace game {

namespace {

// The object id of a placed object's data: its map data, else the data of its map object component (which is
// what the placed objects of the run's placements carry); 0 without either.
std::int32_t ObjectIdOf(const FieldActor& actor) {
    if (const auto& data = actor.GetEntityData())
        return data->id;
    const auto* mapObject = actor.gameObject()->GetComponent<MapObjectComponent>();
    return mapObject != nullptr && mapObject->data != nullptr ? mapObject->data->id : 0;
}

}  // namespace

// Without a play mode hook the answer is false, and then CollectPlacedMembers gives no record and
// RestoreMovedObjects leaves the saved one alone.
bool FieldMapController::IsObjectStateKept() {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr && hook->FieldOptionA();
}

bool FieldMapController::AreExtraActorsKept() {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr && hook->FieldOptionB();
}

// No value means that the state is not kept at all, while a record with no entries means that it
// is kept but no placed object qualified.
std::optional<FieldMovedObjectsRecord> FieldMapController::CollectPlacedMembers() const {
    if (!IsObjectStateKept())
        return std::nullopt;
    FieldMovedObjectsRecord record;
    for (const eng::Ref<FieldActor>& placed : placedObjects_) {
        const FieldActor* actor = placed.get();
        // An id below 1 could not be matched on restore, which skips such objects too.
        if (!eng::Alive(actor) || ObjectIdOf(*actor) < 1)
            continue;
        FieldMovedObjectEntry entry;
        static_cast<FieldPositionRecord&>(entry) = SavedPlaceOf(*actor);
        entry.objectId = ObjectIdOf(*actor);
        // The object's own active flag is stored, so an object that is off merely because its
        // parent is off does not count as hidden.
        entry.hidden = !actor->gameObject()->activeSelf();
        record.entries.push_back(entry);
    }
    eng::Debug::Log(fmt::format("Field: {} placed objects kept", record.entries.size()));
    return record;
}

// The saved record is used up by one restore. The early return leaves it in place, so it can still
// be applied by a later call that has a load request.
void FieldMapController::RestoreMovedObjects() {
    auto& saved = FieldLocationState::Instance().movedObjects;
    if (loadRequest_ == nullptr || !saved.has_value() || !IsObjectStateKept())
        return;
    for (const eng::Ref<FieldActor>& placed : placedObjects_) {
        FieldActor* actor = placed.get();
        if (!eng::Alive(actor))
            continue;
        const std::int32_t id = ObjectIdOf(*actor);
        if (id <= 0)
            continue;
        // The first entry with the id wins, so placed objects that share an id all land on the
        // place of that first entry.
        for (const FieldMovedObjectEntry& entry : saved->entries) {
            if (entry.objectId != id)
                continue;
            const std::int32_t layer = FieldLocationState::LayerOf(entry.Position);
            // The entry's position is in tiles and supplies x and y here. The world z is the base
            // order of the layer that LayerOf derives from the same position.
            eng::Vector3 at = TileToWorld({entry.Position.x, entry.Position.y, 0.0f});
            at.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
            actor->Place(at, layer, entry.Facing);
            if (entry.hidden)
                actor->gameObject()->SetActive(false);
            break;
        }
    }
    // The record goes even when some entries matched no placed object.
    saved.reset();
}

// Companions are appended for the non-null owners, so their indexes follow those of the list
// passed in only if the extra list was empty and no owner is null.
void FieldMapController::MakePlacedCompanions(const std::vector<FieldActor*>& placed) {
    if (!HasActorPrefabs())
        return;
    for (FieldActor* owner : placed) {
        if (owner == nullptr)
            continue;
        FieldActor* companion = MakeObjectActor(kPlacedCompanionName, true);
        if (eng::Transform* root = rootTransform_.get())
            companion->transform()->SetParent(root, true);
        placedObjectsExtra_.emplace_back(companion);
    }
}

}  // namespace game
