/*
 * Turns requested record ids into sprite markers placed under one parent, spreading the work over
 * ticks. Setup stores the parent and requests the shared prefab, AddMarker queues a record with
 * its sprite request, and Tick polls those requests and passes finished entries to CreateMarker.
 * An id moves from the pending list to the placed map, and AddMarker checks both to keep ids
 * unique. Nothing is polled or placed outside Tick, so it has to be called repeatedly.
 */
#include "game/battle/core/BattleMarkerSet.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattlePrefabCopies.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

// The transform a parent object stands for: a game object's own, or the transform itself.
eng::Transform* TransformOf(eng::Object* parent) {
    // A null parent fails both casts and gives null, so the copy is then made with a null parent
    // transform.
    if (auto* object = dynamic_cast<eng::GameObject*>(parent))
        return object->transform();
    return dynamic_cast<eng::Transform*>(parent);
}

const eng::GameObject* LoadedPrefab() {
    if (!AssetLoader::HasInstance())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::GameObject>(BattleMarkerSet::kPrefabGroup,
                                                               BattleMarkerSet::kPrefabName);
}

}  // namespace

bool BattleMarkerSet::PendingMarker::IsLoaded() const {
    return request == nullptr || request->IsFinished();
}

BattleMarkerSet::BattleMarkerSet() = default;
BattleMarkerSet::~BattleMarkerSet() = default;

void BattleMarkerSet::Setup(eng::Ref<eng::Object> parent) {
    markerParent_ = std::move(parent);
    prefabRequest_ = std::make_shared<AssetLoadRequest>();
    // A game without battle markers has no marker group: nothing to load, and a marker asked for later names
    // the missing prefab then.
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().HasGroup(kPrefabGroup))
        prefabRequest_->Start<eng::GameObject>(kPrefabGroup, kPrefabName, false);
}

void BattleMarkerSet::AddMarker(std::int32_t recordId) {
    if (markersById_.contains(recordId))
        return;
    for (const PendingMarker& pending : pendingMarkers_)
        if (pending.record != nullptr && pending.record->GetId() == recordId)
            return;
    // Calling an empty std::function would throw, so an unset look-up is treated as finding no
    // record.
    const MasterRecord* record = recordLookup_ ? recordLookup_(recordId) : nullptr;
    if (record == nullptr) {
        eng::Debug::LogWarning(fmt::format("BattleMarkerSet: no marker record with id {}", recordId));
        return;
    }
    PendingMarker pending;
    // Only the pointer is kept, and it is read again at placement, so the record must outlive the
    // wait.
    pending.record = record;
    // Without a loader the request stays null, which IsLoaded counts as loaded: the entry reaches
    // CreateMarker on a later tick instead of waiting for ever.
    if (AssetLoader::HasInstance()) {
        pending.request = std::make_shared<AssetLoadRequest>();
        pending.request->Start<eng::Sprite>(record->GetString0(), kSpriteName, false);
    }
    pendingMarkers_.push_back(std::move(pending));
}

void BattleMarkerSet::Tick() {
    // While the prefab loads, the sprite requests are not polled either; on the tick it finishes,
    // control falls through to them.
    if (prefabRequest_ != nullptr && prefabRequest_->state == AssetLoadRequest::kLoading) {
        prefabRequest_->Poll();
        // The markers wait for their prefab.
        if (prefabRequest_->state == AssetLoadRequest::kLoading)
            return;
    }
    for (PendingMarker& pending : pendingMarkers_)
        if (pending.request != nullptr && pending.request->state == AssetLoadRequest::kLoading)
            pending.request->Poll();
    // The loaded ones leave the list before they are placed, so placing cannot disturb the walk.
    std::vector<PendingMarker> ready;
    std::vector<PendingMarker> waiting;
    // With ids 1, 2 and 3 pending and only 2 still loading, 1 and 3 are placed now and 2 stays
    // queued.
    for (PendingMarker& pending : pendingMarkers_)
        (pending.IsLoaded() ? ready : waiting).push_back(std::move(pending));
    pendingMarkers_ = std::move(waiting);
    for (const PendingMarker& pending : ready)
        CreateMarker(pending);
}

void BattleMarkerSet::CreateMarker(const PendingMarker& pending) {
    if (pending.record == nullptr)
        return;
    const std::int32_t id = pending.record->GetId();
    const eng::GameObject* prefab = LoadedPrefab();
    if (prefab == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleMarkerSet: the marker prefab ({}/{}) is not loaded; marker {} "
                        "is not placed",
                        kPrefabGroup, kPrefabName, id));
        // The entry has already left the pending list and never enters the map, so this id can be
        // asked for again.
        return;
    }
    eng::GameObject* copy = CopyBattlePrefab(prefab, TransformOf(markerParent_.get()));
    BattleMarker* marker = copy->GetComponent<BattleMarker>();
    if (marker == nullptr)
        marker = copy->AddComponent<BattleMarker>();
    if (marker->spriteRenderer) {
        eng::Sprite* sprite = nullptr;
        try {
            // A non-null prefab came from the loader, so the instance needs no second test here.
            // If the look-up throws, the sprite stays null and the marker is still placed and
            // recorded.
            sprite =
                AssetLoader::Instance()->GetByName<eng::Sprite>(pending.record->GetString0(), kSpriteName);
        } catch (const std::exception& error) {
            eng::Debug::LogWarning(
                fmt::format("BattleMarkerSet: marker {} has no sprite: {}", id, error.what()));
        }
        marker->spriteRenderer->set_sprite(sprite);
    }
    markersById_[id] = marker;
}

}  // namespace game
