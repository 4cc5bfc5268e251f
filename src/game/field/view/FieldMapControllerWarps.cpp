// The field's warps between and within maps, the steps after a warp, and a few map queries.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// Linear search over one of the fixed sets below. The length N is deduced from the argument, so
// arrays of different sizes share this one helper.
template <std::size_t N>
bool Holds(const std::array<std::int32_t, N>& set, std::int32_t kind) {
    return std::find(set.begin(), set.end(), kind) != set.end();
}

// Kinds 1 and 5 are absent: FindWarpTarget throws for an entry of either kind, and RefreshMapPanel
// returns early on them.
constexpr std::array<std::int32_t, 8> kWarpKinds{2, 3, 4, 6, 7, 8, 9, 10};
// Kinds 2 and 6 are also warp kinds. RefreshMapPanel needs a warp kind that is not in this set,
// which leaves 3, 4, 7, 8, 9 and 10.
constexpr std::array<std::int32_t, 4> kPanelFreeKinds{1, 2, 5, 6};
constexpr std::array<std::int32_t, 2> kSpecialMapKinds{3, 8};
constexpr std::array<std::int32_t, 3> kCallbackFreeKinds{2, 8, 9};

// The script id of the event's actor while it stands for the party leader.
constexpr std::int32_t kEventLeaderId = -1010;

// The facing a warp arrives with (down).
constexpr std::int32_t kWarpFacing = 4;

// The world position of a warp target: an area entry of a warp kind with a live actor.
eng::Vector3 FindWarpTarget(const TransportManager* areas, std::int32_t objectId) {
    // A null area manager, an unknown id and an entry without an actor all end in the same
    // missing-object error. Existence is tested before the kind, so an entry of a wrong kind with
    // no actor is reported as missing.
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

// Turns an area entry's position into a map load request and hands it to the host. The object is
// looked up among the areas held now, while mapId is only passed on in the request. A bad target
// throws; the return value is true in every other case, with or without a host.
bool FieldMapController::WarpToObject(std::int32_t mapId, std::int32_t objectId) {
    const eng::Vector3 target = FindWarpTarget(areaState_.get(), objectId);
    // FindWarpTarget throws when areaState_ is null, so it can be dereferenced from here on
    // without another test.
    const TransportEntry* current = areaState_->GetCurrentEntry();
    // The area id and kind sent are those of the area being left, not of the target. With no
    // current area both fall back to 1, and as kind 1 is not a special map kind the last argument
    // becomes 0; kind 3 or 8 makes it 1.
    const std::int32_t areaId = current != nullptr ? current->id : 1;
    const std::int32_t kind = current != nullptr ? current->kind : 1;
    const eng::Vector3 tile = WorldToTile(target);
    auto request = std::make_shared<MapLoadRequest>();
    // x and y are tile coordinates, but z is taken straight from the target's world position.
    request->SetDestinationAt(mapId, {tile.x, tile.y, target.z}, areaId, kWarpFacing,
                              IsSpecialMapKind(kind) ? 1 : 0);
    if (host_ != nullptr)
        host_->RequestMapChangeDefault(std::move(request));
    return true;
}

// Moves the chosen actor, the leader object and the player onto an area entry without requesting a
// map load. Each check that can throw runs before the first set_position, so a failed call leaves
// all three where they were.
void FieldMapController::PlaceAtObject(std::int32_t objectId, bool useEventActor) {
    const eng::Vector3 target = FindWarpTarget(areaState_.get(), objectId);
    // No leader (slot -1) moves only the leader object and the player.
    const std::int32_t index = GetLeaderSlot();
    // A slot past the end of the party also gives a null leader, but it is treated differently
    // from -1. With three party actors, slot 3 throws below because the index is not negative,
    // while slot -1 carries on.
    FieldActor* leader = index >= 0 && index < static_cast<std::int32_t>(partyActors_.size())
                             ? partyActors_[static_cast<std::size_t>(index)].get()
                             : nullptr;
    FieldActor* actor = useEventActor ? FindActor(kEventLeaderId) : leader;
    if (actor == nullptr && (useEventActor || index >= 0))
        throw eng::NullReferenceException("FieldMapController: no actor to place at the map object");
    if (actor != nullptr)
        actor->transform()->set_position(target);
    // These two moves do not depend on useEventActor: the leader object and the player end on the
    // target even when the event's actor is the one placed.
    if (eng::Component* anchor = leaderObject_.get())
        anchor->transform()->set_position(target);
    if (FieldActor* player = player_.get())
        player->transform()->set_position(target);
}

// Builds a tile route from the actor's present tile to the target, starts the walk guide if there
// is one, then sends the actor along the route.
void FieldMapController::WalkToTarget(FieldActor& actor, const eng::Vector2Int& target) {
    FieldActor* player = player_.get();
    // The height comes from the player's layer, not from the walking actor's, and serves both ends
    // of the route. Layer 10 gives height 1, layer 9 gives 0, and a missing player gives 0 as
    // well.
    const float height = player != nullptr ? static_cast<float>(player->gameObject()->layer() - 9) : 0.0f;
    const eng::Vector3 from = WorldToTile(actor.transform()->position());
    auto route = std::make_shared<FieldActor::Path>(TileRouteBuilder::BuildRoute(
        *this, {from.x, from.y, height}, {static_cast<float>(target.x), static_cast<float>(target.y), height},
        true));
    // The guide gets the current area's actor, or null without one. Its callback captures this, so
    // the controller must still exist whenever the guide calls it.
    if (walkGuide != nullptr) {
        const TransportEntry* current = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
        walkGuide->Start(current != nullptr ? current->actor.get() : nullptr, {from.x, from.y, height},
                         target, [this] { ClampToMap(); });
    }
    actor.MoveAlongPath(std::move(route), std::nullopt, FieldActor::GetDefaultMotionName(), false);
}

// Runs the steps that follow an arrival, in a fixed order: effect, area report, panel, arrival
// callback, clamp, camera, then user data, timer and achievements. The arrival callback comes
// before the clamp, so anything it moves is already in place when the map is clamped.
void FieldMapController::FinishWarp(bool playEffect, std::int32_t arrivalKind) {
    FieldActor* player = player_.get();
    if (playEffect && effectPlayer != nullptr && player != nullptr)
        effectPlayer->Play(RenderEffectPlayer::kArrivalEffect, *player, effectContext_);
    // The reset must follow Play, which takes the context as an argument. It also runs when no
    // effect was played, so the context does not carry over into the next warp.
    effectContext_.Reset();
    if (configProvider != nullptr) {
        // Without a current area the warp reports area 1, as WarpToObject sends it.
        const std::int32_t cell = player != nullptr ? GetEncounterCell(player->transform()->position()) : 0;
        configProvider->ReportArea(GetCurrentAreaIdOrOne(), cell);
    }
    RefreshMapPanel();
    // Only kinds 4 and 6 have a callback. Any other kind, or a callback that was not set, passes
    // through without a call.
    if (arrivalKind == 4 && arrivalCallback4)
        arrivalCallback4();
    else if (arrivalKind == 6 && arrivalCallback6)
        arrivalCallback6();
    ClampToMap();
    // The projection is read from scrollPosition_ after ClampToMap, so a scroll change made by the
    // clamp is included.
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
        camera->UpdateProjection({scrollPosition_.x, scrollPosition_.y, 0.0f});
    UserDataManager::Instance().Refresh();
    TimerManager::Instance().ResumeMainTimer();
    // The achievement check is held back while an event is running. A missing event manager counts
    // as no running event.
    const IFieldEventManager* events = FieldEventSeams::Current().manager;
    if (events == nullptr || !events->IsEventRunning())
        AchievementTracker::CheckAndStore();
}

// Gives an actor the two graphics and the colour of a variant. All lookups that can throw are
// finished before SetAppearance, so an unknown actor, variant or character row leaves the actor
// unchanged.
void FieldMapController::ReskinActor(std::int32_t actorId, std::int32_t variant) {
    FieldActor* actor = FindActor(actorId);
    if (actor == nullptr)
        throw eng::ArgumentException(kNoActorText + std::to_string(actorId));
    std::int32_t firstId = 0;
    std::int32_t secondId = 0;
    if (configProvider == nullptr || !configProvider->GetCharacterIds(variant, firstId, secondId))
        throw eng::ArgumentException(kUnknownVariantText + std::to_string(variant));
    // An id below 1 means the variant has no graphic in that place and gives null, as does absent
    // master data. A positive id without a row is an error and throws.
    const auto graphicOf = [this](std::int32_t id) -> std::shared_ptr<const FieldGraphic> {
        if (id < 1 || !MasterData::HasInstance())
            return nullptr;
        const CharacterRecord* row = MasterData::Instance()->Get<CharacterRecord>(id);
        if (row == nullptr)
            throw eng::KeyNotFoundException("No character row " + std::to_string(id) + " to re-skin with");
        return GetGraphicOf(*row);
    };
    const std::shared_ptr<const FieldGraphic> first = graphicOf(firstId);
    const std::shared_ptr<const FieldGraphic>& current = actor->GetGraphic();
    // Graphics are compared by row id and asset name, not by pointer, so an equal graphic held in
    // another object also counts as the same. On a match the colour and second graphic are left as
    // they are too. A null first graphic never matches and goes on to the appearance change.
    if (first != nullptr && current != nullptr && first->rowId == current->rowId &&
        first->assetName == current->assetName)
        return;
    std::shared_ptr<const FieldGraphic> second = graphicOf(secondId);
    // The actor keeps its present colour when there is no appearance table. Once a table exists,
    // it must hold the variant.
    eng::Color colour = actor->GetAppearanceColour();
    if (const auto* table = configProvider->GetAppearanceTable()) {
        const auto entry = table->find(variant);
        if (entry == table->end())
            throw eng::KeyNotFoundException("The appearance table has no variant " + std::to_string(variant));
        colour = entry->second;
    }
    actor->SetAppearance(colour, std::move(second));
    // Without a first graphic only the appearance changes, and the running motion is not reset.
    if (first != nullptr) {
        actor->ResetMotion();
        actor->PlayGraphic(first);
    }
}

// Finds the live map object on the player's tile, skipping the player. If several share the tile,
// the first in mapObjects_ order wins.
FieldActor* FieldMapController::GetPlayerMapObject() const {
    const FieldActor* player = player_.get();
    if (player == nullptr)
        return nullptr;
    const eng::Rect loop = GetLoopRect();
    const eng::Vector3 tile = GetPlayerTile();
    for (const eng::Ref<eng::Component>& entry : mapObjects_) {
        auto* object = dynamic_cast<FieldActor*>(entry.get());
        if (object == nullptr || object == player || !eng::Alive(object))
            continue;
        // The object's position is wrapped into the loop rectangle before it becomes a tile. Only
        // x and y are compared, so an object at another z still matches.
        const eng::Vector3 at = WorldToTile(LoopMapUtil::WrapPosition(object->transform()->position(), loop));
        if (at.x == tile.x && at.y == tile.y)
            return object;
    }
    return nullptr;
}

// With no object on the tile, or one without data, the lookup is still made, with id 0. Null is
// returned directly only when there is no master data.
const MasterRecord* FieldMapController::GetPlayerObjectRecord() const {
    const FieldActor* object = GetPlayerMapObject();
    const FieldObjectData* data = object != nullptr ? object->GetEntityData().get() : nullptr;
    const std::int32_t id = data != nullptr ? data->id : 0;
    return MasterData::HasInstance() ? MasterData::Instance()->Get<Table3Record>(id) : nullptr;
}

std::optional<std::array<std::int32_t, 3>> FieldMapController::GetPlayerObjectValue() const {
    const FieldActor* object = GetPlayerMapObject();
    const FieldObjectData* data = object != nullptr ? object->GetEntityData().get() : nullptr;
    if (data == nullptr || !data->pointValue.has_value())
        return std::nullopt;
    // This is a copy, so the object's own data stays unchanged. A positive objectCount replaces
    // the third number: {5, 2, 1} with a count of 3 becomes {5, 2, 3}, and with a count of 0 stays
    // {5, 2, 1}.
    std::array<std::int32_t, 3> value = *data->pointValue;
    if (data->objectCount > 0)
        value[2] = data->objectCount;
    return value;
}

void FieldMapController::ApplyPanelRecord(std::int32_t panelId) {
    if (!MapGraphics::HasInstance())
        return;
    MapGraphics& graphics = *MapGraphics::Instance();
    // Asking for the panel already set costs no refresh. An id without a row is logged below and
    // leaves the current panel in place.
    if (graphics.GetPanelId() == panelId)
        return;
    const auto row = graphics.panelTable.find(panelId);
    if (row == graphics.panelTable.end()) {
        eng::Debug::LogWarning("FieldMapController: the area panel has no row " + std::to_string(panelId));
        return;
    }
    graphics.SetPanelRecord(row->second[0], row->second[1], row->second[2], panelId);
    graphics.Refresh(0);
}

// Drops the forced talk target in one of two ways, then refreshes the map graphics. The result
// tells only what RefreshState returned, or false without map graphics; it says nothing about the
// tracker.
bool FieldMapController::RefreshForcedTalkTarget() {
    TalkTargetTracker* tracker = directionMover_.get();
    const TalkTargetActorPtr forced = tracker != nullptr ? tracker->GetForcedTarget() : nullptr;
    const FieldObjectData* record = forced != nullptr ? forced->GetRecord() : nullptr;
    // A non-null record implies a non-null tracker. For a path-gated record the target is set to
    // null but the record's extraValue is passed along; otherwise, also when no gate rule is set,
    // the target is cleared.
    if (record != nullptr && tracker->GetRecordRules().isPathGated &&
        tracker->GetRecordRules().isPathGated(*record))
        tracker->SetForcedTarget(nullptr, record->extraValue, nullptr, 0);
    else if (tracker != nullptr)
        tracker->ClearForcedTarget();
    return MapGraphics::HasInstance() && MapGraphics::Instance()->RefreshState();
}

void FieldMapController::HoldWalkGuide() {
    if (walkGuide != nullptr)
        walkGuide->Hold();
}

void FieldMapController::AdvanceWalkGuide() {
    if (walkGuide != nullptr)
        walkGuide->Advance();
}

void FieldMapController::CancelWalkGuide() {
    if (walkGuide != nullptr)
        walkGuide->Cancel();
}

void FieldMapController::ReapplyArea() {
    EnterArea(-1, true, true, 0);
}

eng::RenderTexture* FieldMapController::RenderView(eng::Object* /*target*/, float scale) {
    return CaptureMap(scale, -1, 0, false);
}

// The values are set before the materials are applied, and the materials are applied even when the
// values did not change.
bool FieldMapController::ApplyActorLayerMaterials(FieldActor& actor, std::int32_t a, std::int32_t b) {
    const bool changed = actor.SetLayerValues(a, b);
    ApplyLayerMaterials(&actor);
    return changed;
}

std::int32_t FieldMapController::ResetActorVisual(std::int32_t actorId) {
    FieldActor* actor = FindActor(actorId);
    if (actor == nullptr)
        throw eng::ArgumentException(kNoActorText + std::to_string(actorId));
    // The local pointer keeps the pending graphic alive after the actor's own is cleared. Without
    // a pending graphic, the call only returns the mode.
    if (std::shared_ptr<const FieldGraphic> pending = actor->GetPendingGraphic()) {
        actor->SetPendingGraphic(nullptr);
        actor->ResetMotion();
        actor->PlayGraphic(std::move(pending));
    }
    return actor->GetMode();
}

// The slot is stored before the refresh so that the refresh runs with the new leader. The result
// refers to the controller's own list, not a copy, so later changes to the party show through it.
const std::vector<eng::Ref<FieldActor>>& FieldMapController::ChangeLeader(std::int32_t index) {
    FieldLocationState::Instance().SetLeaderSlot(index);
    RefreshGraphics(true);
    return partyActors_;
}

void FieldMapController::RefreshMapPanel() {
    const TransportEntry* current = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (current == nullptr || !IsWarpKind(current->kind) || IsPanelFreeKind(current->kind))
        return;
    // An unset showsMapPanel counts as shown, and a missing provider hides nothing.
    const bool shown = !showsMapPanel || showsMapPanel(current->id);
    const bool hidden = configProvider != nullptr && configProvider->IsPanelHidden(current->id);
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->SetMapPanelShown(shown && !hidden);
    // For kinds 3 and 8 the camera is told too. It gets the answer of showsMapPanel alone; the
    // provider's hidden state goes into the MapGraphics call only.
    if (IsSpecialMapKind(current->kind))
        if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
            camera->SetPanelShown(shown);
}

std::int32_t FieldMapController::GetMapKind() const {
    const FieldEntity* map = GetCurrentMap();
    return map != nullptr ? map->GetKind() : 1;
}

// Gives 0 when there is no map or when its tile grid is not an EncounterMap. The position is
// wrapped into the loop rectangle before it is turned into a tile.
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
    // Without a current area the kind is -1, which is not in the excluded set, so the callback
    // runs. Kinds 2, 8 and 9 suppress it.
    const std::int32_t kind = current != nullptr ? current->kind : -1;
    if (!IsCallbackFreeKind(kind) && callback)
        callback();
}

}  // namespace game
