// The field's warps between and within maps, the steps after a warp, and a few map queries.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

template <std::size_t N>
bool Holds(const std::array<std::int32_t, N>& set, std::int32_t kind) {
    return std::find(set.begin(), set.end(), kind) != set.end();
}

constexpr std::array<std::int32_t, 8> kWarpKinds{2, 3, 4, 6, 7, 8, 9, 10};
constexpr std::array<std::int32_t, 4> kPanelFreeKinds{1, 2, 5, 6};
constexpr std::array<std::int32_t, 2> kSpecialMapKinds{3, 8};
constexpr std::array<std::int32_t, 3> kCallbackFreeKinds{2, 8, 9};

// The script id of the event's actor while it stands for the party leader.
constexpr std::int32_t kEventLeaderId = -1010;

// The facing a warp arrives with (down).
constexpr std::int32_t kWarpFacing = 4;

// The world position of a warp target: an area entry of a warp kind with a live actor.
eng::Vector3 FindWarpTarget(const TransportManager* areas, std::int32_t objectId) {
    TransportEntry* entry = areas != nullptr ? areas->Find(objectId) : nullptr;
    if (entry == nullptr || entry->actor.get() == nullptr)
        throw eng::ArgumentException(FieldMapController::kMissingObjectText + std::to_string(objectId));
    if (!FieldMapController::IsWarpKind(entry->kind))
        throw eng::ArgumentException(FieldMapController::kNotDestinationText + std::to_string(objectId));
    return entry->actor->transform()->position();
}

}  // namespace

bool FieldMapController::IsWarpKind(std::int32_t kind) {
    return Holds(kWarpKinds, kind);
}
bool FieldMapController::IsPanelFreeKind(std::int32_t kind) {
    return Holds(kPanelFreeKinds, kind);
}
bool FieldMapController::IsSpecialMapKind(std::int32_t kind) {
    return Holds(kSpecialMapKinds, kind);
}
bool FieldMapController::IsCallbackFreeKind(std::int32_t kind) {
    return Holds(kCallbackFreeKinds, kind);
}

bool FieldMapController::WarpToObject(std::int32_t mapId, std::int32_t objectId) {
    const eng::Vector3 target = FindWarpTarget(areaState_.get(), objectId);
    const TransportEntry* current = areaState_->GetCurrentEntry();
    const std::int32_t areaId = current != nullptr ? current->id : 1;
    const std::int32_t kind = current != nullptr ? current->kind : 1;
    const eng::Vector3 tile = WorldToTile(target);
    auto request = std::make_shared<MapLoadRequest>();
    request->SetDestinationAt(mapId, {tile.x, tile.y, target.z}, areaId, kWarpFacing,
                              IsSpecialMapKind(kind) ? 1 : 0);
    if (host_ != nullptr)
        host_->RequestMapChangeDefault(std::move(request));
    return true;
}

void FieldMapController::PlaceAtObject(std::int32_t objectId, bool useEventActor) {
    const eng::Vector3 target = FindWarpTarget(areaState_.get(), objectId);
    // No leader (slot -1) moves only the leader object and the player.
    const std::int32_t index = GetLeaderSlot();
    FieldActor* leader = index >= 0 && index < static_cast<std::int32_t>(partyActors_.size())
                             ? partyActors_[static_cast<std::size_t>(index)].get()
                             : nullptr;
    FieldActor* actor = useEventActor ? FindActor(kEventLeaderId) : leader;
    if (actor == nullptr && (useEventActor || index >= 0))
        throw eng::NullReferenceException("FieldMapController: no actor to place at the map object");
    if (actor != nullptr)
        actor->transform()->set_position(target);
    if (eng::Component* anchor = leaderObject_.get())
        anchor->transform()->set_position(target);
    if (FieldActor* player = player_.get())
        player->transform()->set_position(target);
}

void FieldMapController::WalkToTarget(FieldActor& actor, const eng::Vector2Int& target) {
    FieldActor* player = player_.get();
    const float height = player != nullptr ? static_cast<float>(player->gameObject()->layer() - 9) : 0.0f;
    const eng::Vector3 from = WorldToTile(actor.transform()->position());
    auto route = std::make_shared<FieldActor::Path>(TileRouteBuilder::BuildRoute(
        *this, {from.x, from.y, height}, {static_cast<float>(target.x), static_cast<float>(target.y), height},
        true));
    actor.MoveAlongPath(std::move(route), std::nullopt, FieldActor::GetDefaultMotionName(), false);
}

void FieldMapController::FinishWarp(bool /*playEffect*/, std::int32_t arrivalKind) {
    RefreshMapPanel();
    if (arrivalKind == 4 && arrivalCallback4)
        arrivalCallback4();
    else if (arrivalKind == 6 && arrivalCallback6)
        arrivalCallback6();
    if (MapCameraRig* rig = cameraFollow_.get())
        rig->Follow(eng::Vector3{scrollPosition_.x, scrollPosition_.y, 0.0f});
    TimerManager::Instance().ResumeMainTimer();
}

std::int32_t FieldMapController::ResetActorVisual(std::int32_t actorId) {
    FieldActor* actor = FindActor(actorId);
    if (actor == nullptr)
        throw eng::ArgumentException(kNoActorText + std::to_string(actorId));
    if (std::shared_ptr<const FieldGraphic> pending = actor->GetPendingGraphic()) {
        actor->SetPendingGraphic(nullptr);
        actor->ResetMotion();
        actor->PlayGraphic(std::move(pending));
    }
    return actor->GetMode();
}

const std::vector<eng::Ref<FieldActor>>& FieldMapController::ChangeLeader(std::int32_t index) {
    FieldLocationState::Instance().SetLeaderSlot(index);
    RefreshGraphics(true);
    return partyActors_;
}

void FieldMapController::RefreshMapPanel() {
    const TransportEntry* current = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (current == nullptr || !IsWarpKind(current->kind) || IsPanelFreeKind(current->kind))
        return;
    const bool shown = !showsMapPanel || showsMapPanel(current->id);
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->SetMapPanelShown(shown);
}

std::int32_t FieldMapController::GetMapKind() const {
    const FieldEntity* map = GetCurrentMap();
    return map != nullptr ? map->GetKind() : 1;
}

std::int32_t FieldMapController::GetEncounterCell(const eng::Vector3& position) const {
    const FieldEntity* map = GetCurrentMap();
    const auto* encounters =
        map != nullptr ? dynamic_cast<const EncounterMap*>(map->tileGrid.get()) : nullptr;
    if (encounters == nullptr)
        return 0;
    const eng::Vector3 tile = WorldToTile(LoopMapUtil::WrapPosition(position, GetLoopRect()));
    return encounters->GetCellValue({tile.x, tile.y});
}

void FieldMapController::RunUnlessKindExcluded(const std::function<void()>& callback) const {
    const TransportEntry* current = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    const std::int32_t kind = current != nullptr ? current->kind : -1;
    if (!IsCallbackFreeKind(kind) && callback)
        callback();
}

}  // namespace game
