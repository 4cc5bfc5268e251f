/*
 * Puts a freshly loaded area map on display and then drives it frame by frame. OnMapLoaded runs
 * SetUpLoadedMap, which connects the views to the camera rig, registers the map's objects and
 * markers, fills the actor list and places the cursor; a tilted map then enters mode one. Entering
 * either mode ends by gathering the registered actors into wrapObjects, which UpdateWrapDisplay
 * repositions. Update turns the scroll offset into a rig position, moves those actors and picks a
 * marker near the cursor. These steps share the current map, the cursor and scrollOffset, so a map
 * must be loaded before a mode is entered or Update runs.
 */
#include "game/field/setup/MapSceneSetup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/EntranceObjects.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapRect.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/FieldBandMeshActor.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldTransportActor.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/setup/MapMarker.h"
#include "game/field/setup/MarkerObject.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/field/setup/OverrideTargetSet.h"
#include "game/field/setup/SmoothFollower.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// The map scene's point when an entrance has no point on the map, in map pixels (y downwards).
constexpr eng::Vector2 kDefaultEntrancePixel{512.0f, 688.0f};

// Turns a list of typed references into the plain component pointers RegisterObjects takes,
// keeping their order and leaving out empty references.
template <class List>
void RegisterMarkerObjects(const List& objects) {
    std::vector<eng::Component*> components;
    for (const auto& object : objects)
        if (object)
            components.push_back(object.get());
    MapSceneSetup::RegisterObjects(components);
}

// Nearest integer, halves to even.
float RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4;
    // std::round would give 3 for the first.
    return std::nearbyint(value);
}

// True for area and band mesh actors and for classes derived from them. UpdateWrapDisplay gives
// these one common depth instead of one that follows their own y.
bool IsBackgroundKind(const FieldActor& actor) {
    return dynamic_cast<const FieldAreaActor*>(&actor) != nullptr ||
           dynamic_cast<const FieldBandMeshActor*>(&actor) != nullptr;
}

}  // namespace

// Reports true whenever it returns; a missing map, view, cursor or camera surfaces as an exception
// instead.
bool MapSceneSetup::OnMapLoaded() {
    SetLayerGroupsActive(false);
    selectedMarker = nullptr;
    SetUpLoadedMap();
    // The tilted display is entered only after set-up, because EnterModeOne uses the views and
    // gathers actors from the registry that set-up has just filled. The condition is the one
    // EnterModeOneIfTilted tests.
    if (GetCurrentMap()->IsLinkedValueZero()) {
        if (perspectiveCamera)
            perspectiveCamera->SetTransitionState(1);
        EnterModeOne();
    }
    return true;
}

// The order matters throughout: views and rig first, then object registration, then the actor
// list, then the cursor, and the camera target last, since that reads the cursor's place.
void MapSceneSetup::SetUpLoadedMap() {
    RequireMap("set up");
    FieldEntity& map = *GetCurrentMap();
    ShowArea(currentArea);
    const TileMapDocument* mapData = map.GetMapView()->GetMapData();
    // An axis that does not loop has zero extent here. The rig's looping flags and the cursor's
    // wrap rectangle both come from this one value, so they agree.
    const eng::Rect bounds = GetLoopBounds();

    if (map.IsLinkedValueZero() && perspectiveCamera) {
        // A map named "harbour" looks for the area "harbour_tilt"; a map without a name looks for
        // the suffix alone.
        const std::string name = map.GetMapName().value_or(std::string()) + kTiltTargetSuffix;
        // A camera set without the map's tilted area cannot follow it: the lookup's warning, and the map
        // is shown as the camera stands.
        if (perspectiveCamera->HasAreaSprites(name)) {
            perspectiveCamera->SetTarget(name);
            perspectiveCamera->ApplyTargetBounds(name);
            perspectiveCamera->SetValue(kTiltValueKey, 0.0f);
        } else {
            eng::Debug::LogWarning(
                fmt::format("MapSceneSetup: the perspective camera has no area '{}'", name));
        }
    }
    map.SelectMapObjects(FieldEntity::kDefaultKey);

    // All three views are checked before the first is set up, so a missing one cannot leave the
    // others half prepared.
    if (!modeZeroView || !modeOneView || !auxView)
        throw eng::NullReferenceException("MapSceneSetup: the map views were not made");
    auxView->SetUp(&map, builder, nullptr);
    ObjectGroupRegistry::Instance().SetHandler(nullptr, nullptr);
    modeZeroMaterials = std::make_shared<MapLayerMaterials>();
    modeZeroView->SetUp(&map, builder, nullptr);
    modeOneMaterials = std::make_shared<MapLayerMaterials>();
    modeOneView->SetUp(&map, builder, nullptr);
    scrollOffset = eng::Vector2{};

    if (cameraRig) {
        // Map data may be absent; the rig then skips Configure but still gets its looping flags
        // and listeners.
        if (mapData != nullptr)
            cameraRig->Configure(*mapData, MapRect{});
        cameraRig->SetLooping(bounds.width > 0.0f, bounds.height > 0.0f);
        for (const eng::Ref<MapViewLayer>& view : {modeZeroView, modeOneView}) {
            // Each listener captures its own reference and tests it on every call, so a view that
            // has gone by then is skipped. The same holds for the display point listeners below.
            eng::Ref<MapViewLayer> held = view;
            cameraRig->AddMovedListener(
                [held](const eng::Vector3& desired, const eng::Vector3& shift, bool unclamped) {
                    if (held)
                        held->OnFollow(desired, shift, unclamped);
                });
        }
        eng::Ref<MapViewLayer> zero = modeZeroView;
        eng::Ref<MapViewLayer> one = modeOneView;
        cameraRig->SetDisplayPointListener([zero](const eng::Vector3& point) {
            if (zero)
                zero->OnOffset(point);
        });
        cameraRig->AddDisplayPointListener([one](const eng::Vector3& point) {
            if (one)
                one->OnOffset(point);
        });
    }
    for (MapViewLayer* view : {modeZeroView.get(), modeOneView.get(), auxView.get()})
        view->FinishSetUp();

    std::shared_ptr<FieldEntity::ComponentList> children = map.GetChildren();
    // A copied list, empty when the map has none, lets the registration, the entrance search and
    // the standing-on notice below run without null checks.
    const FieldEntity::ComponentList objects = children != nullptr ? *children : FieldEntity::ComponentList{};
    std::vector<eng::Component*> components;
    for (const eng::Ref<MapObjectComponent>& object : objects)
        if (object)
            components.push_back(object.get());
    RegisterObjects(components);

    // An area without a marker set is valid and just shows no markers. Markers are placed before
    // they are registered.
    if (const auto it = markerSets.find(currentArea); it != markerSets.end()) {
        PlaceMarkers(map, currentArea);
        RegisterMarkerObjects(it->second->first);
        RegisterMarkerObjects(it->second->second);
    }
    if (std::shared_ptr<FieldEntity::AnimationList> players = map.GetAnimations(); players != nullptr) {
        for (const std::shared_ptr<PerspectiveBillboard>& player : *players)
            if (player != nullptr && player->GetActor() != nullptr)
                player->GetActor()->gameObject()->set_layer(kAnimationLayer);
        if (!players->empty() && perspectiveCamera)
            perspectiveCamera->AddBillboards(*players, false);
    }
    map.HideAllKeyedChildren();

    // Objects without a FieldActor are passed over. The list filled here is the one
    // SetCameraTarget searches by object number, and the one that receives layer materials at the
    // end.
    for (eng::Component* component : components)
        if (auto* actor = component->gameObject()->GetComponent<FieldActor>())
            actors.emplace_back(actor);
    RefreshViews(true);
    if (proxyActor)
        RegisterObjects({proxyActor.get()});
    // The proxy goes in after the map's own actors, so a search by object number meets those
    // first.
    if (proxyActor)
        actors.push_back(proxyActor);
    if (builder != nullptr)
        builder->RefreshActorViews(false);

    // The cursor starts at the request's entrance (1 without a request).
    const std::int32_t entrance = loadRequest != nullptr ? loadRequest->GetEntrance() : 1;
    eng::Vector3 position;
    std::int32_t layer = kDefaultLayer;
    std::int32_t direction = kDefaultDirection;
    // A negative entrance leaves the cursor at the map's origin with the default layer and
    // direction. An entrance that is not found keeps those defaults too, but uses the default
    // pixel.
    if (entrance >= 0) {
        eng::Vector2 pixel = kDefaultEntrancePixel;
        if (MapObjectComponent* point = FieldMapBuilder::FindObject(objects, entrance)) {
            layer = FieldMapBuilder::GetObjectSortingLayer(*point);
            const eng::Vector2Int at = FieldMapBuilder::GetObjectPosition(*point);
            pixel = eng::Vector2{static_cast<float>(at.x), static_cast<float>(at.y)};
            direction = FieldMapBuilder::GetObjectDirection(*point);
            EntranceObjects::HideTarget(objects, point->record != nullptr ? point->record->linkId : 0);
        }
        RefreshViews(true);
        const float width = static_cast<float>(GetMapWidth());
        const float height = static_cast<float>(GetMapHeight());
        // Pixels count from the map's corner, world units from its middle. On a map 64 tiles wide,
        // pixel x 512 becomes 512 - 512 + 8 = 8, the centre of tile column 32.
        position =
            eng::Vector3{pixel.x - width * 16.0f * 0.5f + 8.0f, height * 16.0f * 0.5f - pixel.y + 8.0f, 0.0f};
    }
    // Depth always comes from the sorting layer, whichever way x and y were found.
    position.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
    if (!cursor)
        throw eng::NullReferenceException("MapSceneSetup: no cursor to place");
    cursor->Place(position, layer, direction);
    cursor->SetWrapRect(bounds);
    if (follower != nullptr)
        follower->Reset();
    // The cursor must already be placed: this call announces its position to listeners and makes
    // the rig follow at once.
    SetCameraTarget(std::nullopt);
    EntranceObjects::NotifyStandingOn(objects, cursor->transform()->position());
    for (const eng::Ref<FieldActor>& actor : actors)
        if (actor)
            ApplyLayerMaterials(*actor);
}

void MapSceneSetup::SetCameraTarget(std::optional<std::int32_t> actorId) {
    FieldActor* target = nullptr;
    if (!actorId) {
        target = cursor.get();
    } else if (*actorId == 0) {
        target = proxyActor.get();
    } else {
        // The first match wins. Actors without entity data cannot be found by number, and an
        // unknown number leaves the target null, which is still handed to the rig.
        for (const eng::Ref<FieldActor>& actor : actors)
            if (actor && actor->GetEntityData() != nullptr && actor->GetEntityData()->id == *actorId) {
                target = actor.get();
                break;
            }
    }
    if (!cameraRig)
        return;
    // Read before SetTarget replaces it, because the proxy takes its looks and place from the
    // actor followed until now.
    eng::Component* previous = cameraRig->target.get();
    cameraRig->SetTarget(target);
    if (target != nullptr && target == proxyActor.get()) {
        auto* previousActor = dynamic_cast<FieldActor*>(previous);
        // With no earlier target, or one that is not a field actor, the proxy starts from the
        // cursor.
        if (previousActor == nullptr)
            previousActor = cursor.get();
        // Choosing the proxy while it is already the target copies nothing, so it stays where it
        // is.
        if (previousActor != nullptr && previousActor != target) {
            target->CopyPlacementFrom(*previousActor);
            const eng::Vector3 at = previousActor->transform()->position();
            const std::int32_t layer = previousActor->gameObject()->layer();
            const eng::Vector3 facing = previousActor->GetFacing();
            // x and y are kept, while z is recomputed from the layer's base order and the facing
            // vector is turned into direction flags.
            target->Place(
                eng::Vector3{at.x, at.y, static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer))},
                layer, DirectionUtil::ToFlags(eng::Vector2{facing.x, facing.y}));
        }
    }
    // Whoever watches the new target (the tilted camera) hears of it as of a move.
    if (target != nullptr && target->positionChanged)
        target->positionChanged(*target);
    // Runs for a null target as well, so the rig is updated with the current scroll offset in each
    // case.
    cameraRig->Follow(eng::Vector3{scrollOffset.x, scrollOffset.y, 0.0f});
}

// The duration matters only when leaving for mode zero; mode one is entered without it, and only
// on a tilted map. Other mode values do nothing.
void MapSceneSetup::SwitchMode(std::int32_t mode, float seconds) {
    if (mode == 0) {
        if (perspectiveCamera)
            perspectiveCamera->BeginLeave(1, seconds);
        EnterModeZero();
    } else if (mode == 1) {
        EnterModeOneIfTilted();
    }
}

void MapSceneSetup::EnterModeOneIfTilted() {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr || !map->IsLinkedValueZero())
        return;
    if (perspectiveCamera)
        perspectiveCamera->SetTransitionState(1);
    EnterModeOne();
}

void MapSceneSetup::EnterModeOne() {
    eng::Camera* camera0 = CameraManager::Instance()->GetCamera00().get();
    if (camera0 == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: camera 0 is missing");
    // An orthographic size is half the visible height, so a layer 240 high gives 120. It is set
    // before CollectWrapObjects, whose wrap step computes the visible extent from it.
    camera0->orthographicSize = ScreenManager::Instance().GetLayerSize(4).y * 0.5f;
    modeZeroView->gameObject()->SetActive(false);
    modeOneView->gameObject()->SetActive(true);
    ScreenManager::Instance().SetDisplayMode(true, false);
    modeOneView->TakeOver(*modeZeroView);
    // Without a rig the view is centred on the origin.
    const eng::Vector3 rigAt = cameraRig ? cameraRig->transform()->position() : eng::Vector3{};
    modeOneView->SetView(modeOneView->GetSize(), rigAt, eng::Vector2{});
    modeOneView->Refresh();
    if (perspectiveCamera && cursor)
        perspectiveCamera->AttachActor(cursor.get());
    SetRigFlag(true);
    CollectWrapObjects();
}

// Mirrors EnterModeOne with the views exchanged and screen layer 1 giving the height. The cursor
// is detached from the perspective camera before that camera is reset.
void MapSceneSetup::EnterModeZero() {
    eng::Camera* camera0 = CameraManager::Instance()->GetCamera00().get();
    if (camera0 == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: camera 0 is missing");
    camera0->orthographicSize = ScreenManager::Instance().GetLayerSize(1).y * 0.5f;
    modeOneView->gameObject()->SetActive(false);
    modeZeroView->gameObject()->SetActive(true);
    ScreenManager::Instance().SetDisplayMode(false, false);
    modeZeroView->TakeOver(*modeOneView);
    const eng::Vector3 rigAt = cameraRig ? cameraRig->transform()->position() : eng::Vector3{};
    modeZeroView->SetView(modeZeroView->GetSize(), rigAt, eng::Vector2{});
    modeZeroView->Refresh();
    if (perspectiveCamera && cursor) {
        perspectiveCamera->DetachActor(cursor.get());
        perspectiveCamera->Reset();
    }
    SetRigFlag(true);
    CollectWrapObjects();
}

// Rebuilds the list from the registry, so an actor registered later joins only at the next mode
// change. The immediate wrap step needs a loaded map and its cameras, and throws without them.
void MapSceneSetup::CollectWrapObjects() {
    wrapObjects.clear();
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll())
        if (member)
            if (auto* actor = member->gameObject()->GetComponent<FieldActor>())
                wrapObjects.emplace_back(actor);
    UpdateWrapDisplay();
}

// The scroll advances before the rig follows, so the rig sees this frame's offset. Wrapping reads
// camera positions and may move the cursor, so it precedes the selection, and the follower runs
// last to act on the target just chosen.
void MapSceneSetup::Update() {
    StepScroll();
    if (cameraRig)
        cameraRig->Follow(eng::Vector3{scrollOffset.x, scrollOffset.y, 0.0f});
    if (perspectiveCamera)
        perspectiveCamera->Tick();
    UpdateWrapDisplay();
    if (perspectiveCamera)
        perspectiveCamera->UpdateProjection(eng::Vector3{scrollOffset.x, scrollOffset.y, 0.0f});
    UpdateSelection();
    if (follower != nullptr)
        follower->Update();
}

float MapSceneSetup::StepScroll() {
    if (scrollDuration <= 0.0f)
        return 0.0f;
    scrollElapsed += eng::Time::deltaTime();
    // Without an ease, 0.5 s into a 2 s scroll from 0 to 100 gives t = 0.25 and an offset of 25.
    // The clamp cuts off an ease that overshoots.
    float t = scrollEase ? scrollEase(scrollElapsed / scrollDuration) : scrollElapsed / scrollDuration;
    t = std::clamp(t, 0.0f, 1.0f);
    scrollOffset = scrollFrom + (scrollTo - scrollFrom) * t;
    scrollOffset = LoopMapUtil::WrappedPosition(GetLoopBounds(), scrollOffset);
    // The end is judged by the eased value: an ease that reaches 1 early stops the scroll there. A
    // zero duration marks the scroll as idle.
    if (t >= 1.0f) {
        scrollDuration = 0.0f;
        scrollElapsed = 0.0f;
    }
    return scrollOffset.x;
}

void MapSceneSetup::UpdateWrapDisplay() {
    RequireMap("wrap the display");
    CameraManager& cameras = *CameraManager::Instance();
    eng::Camera* main = cameras.GetCamera00().get();
    eng::Camera* view = (viewMode == 1 ? cameras.GetCamera11() : cameras.GetCamera12()).get();
    eng::Camera* aux = cameras.GetCamera13().get();
    if (main == nullptr || view == nullptr || aux == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: a camera of the wrap display is missing");
    const std::int32_t w = GetMapWidth();
    const std::int32_t h = GetMapHeight();
    const float wp = static_cast<float>(w * 16);
    const float hp = static_cast<float>(h * 16);
    bool wrapX = false;
    bool wrapY = false;
    GetCurrentMap()->GetFlip(wrapX, wrapY);

    const float size = main->orthographicSize;
    // Half the visible area plus a margin of 32, two tiles. A size of 120 at aspect 16:9 gives
    // about 245 by 152.
    const eng::Vector2 extent{size * FieldViewUtil::GetAspectRatio() + 32.0f, size + 32.0f};
    const eng::Vector3 cursorAt = cursor ? cursor->transform()->position() : eng::Vector3{};
    const float sx = cursorAt.x >= 0.0f ? 1.0f : -1.0f;
    const float sy = cursorAt.y >= 0.0f ? 1.0f : -1.0f;
    eng::Vector3 delta = view->transform()->position() - aux->transform()->position();
    delta.z = 0.0f;

    const eng::Vector3 mainAt = main->transform()->position();
    // Inverts the tile centre formula. On a map 40 tiles wide, a camera at x = 8 gives 20 - 0.5 +
    // 0.5 = column 20.
    const auto column =
        static_cast<std::int32_t>(std::floor(static_cast<float>(w) * 0.5f - 0.5f + mainAt.x * 0.0625f));
    const auto row =
        static_cast<std::int32_t>(std::ceil(static_cast<float>(h) * 0.5f - 0.5f - mainAt.y * 0.0625f));
    const auto ex = static_cast<std::int32_t>(std::ceil(extent.x * 0.0625f));
    const auto ey = static_cast<std::int32_t>(std::ceil(extent.y * 0.0625f));
    // On an axis that does not loop, a camera too near the edge pulls the cursor onto its own
    // position. With an extent of 245, ex is 16, so on 40 columns the cursor is left alone for
    // columns 15 to 24. sx and sy keep the signs from before this move.
    if (cursor) {
        if (!wrapX && (column < ex - 1 || column > w - ex))
            cursor->transform()->set_position(mainAt);
        if (!wrapY && (row < ey + 4 || row > h - ey - 4))
            cursor->transform()->set_position(mainAt);
    }

    for (const eng::Ref<FieldActor>& object : wrapObjects) {
        if (!object)
            continue;
        const eng::Vector3 at = object->transform()->position();
        eng::Vector3 next = at + delta;
        // Moves an object one map width towards the cursor's side when it lies too far behind.
        // With width 1024, extent 245, camera x 400 and sx 1, an object at -450 is 1095 away and
        // moves to 574. Maps no wider than twice the extent are left alone.
        if (wrapX && wp > 2.0f * extent.x && std::fabs(extent.x * sx + mainAt.x - at.x) > wp)
            next.x += sx * wp;
        if (wrapY && hp > 2.0f * extent.y && std::fabs(extent.y * sy + mainAt.y - at.y) > hp)
            next.y += sy * hp;
        object->transform()->set_position(next);
        // Read after the world position is set, so that writing it back changes only the depth.
        eng::Vector3 local = object->transform()->localPosition();
        if (IsBackgroundKind(*object)) {
            local.z = 2.0f * std::floor(RoundHalfEven(-extent.y - 48.0f) * 0.0625f);
        } else {
            // Depth goes in steps of 2 per 16 units of height: y = 40 gives 24 / 16 = 1.5, floored
            // to 1, so z = 2. The offsets below are smaller than a step, so they order actors
            // within a row without reaching the next.
            local.z = 2.0f * std::floor(RoundHalfEven(next.y - 16.0f) * 0.0625f);
            if (dynamic_cast<const FieldTransportActor*>(object.get()) != nullptr)
                local.z -= 0.5f;
            else if (dynamic_cast<const FieldNpcActor*>(object.get()) != nullptr)
                local.z -= 0.25f;
        }
        object->transform()->set_localPosition(local);
    }
}

// Rebuilt from nothing on each call. Every marker of the area loses its highlight first, so the
// previous choice does not stay lit.
void MapSceneSetup::UpdateSelection() {
    nearbyMarkers.clear();
    const auto it = markerSets.find(currentArea);
    if (it != markerSets.end() && cursor) {
        const eng::Vector3 tile = WorldToTile(cursor->transform()->position());
        const eng::Vector2 at{tile.x, tile.y};
        for (const auto* list : {&it->second->first, &it->second->second})
            for (const eng::Ref<MarkerObject>& object : *list) {
                if (!object)
                    continue;
                // Both points are in tiles, so the limit is two tiles at any display size.
                object->distance = eng::Vector2::Distance(at, object->GetTilePosition());
                if (object->distance <= kNearbyDistance)
                    nearbyMarkers.emplace_back(object.get());
                object->ResetHighlight();
            }
    }
    selectedMarker = nullptr;
    if (follower != nullptr)
        follower->SetTarget(nullptr);
    // Until the follower is armed, nearby markers are still collected but none is selected.
    if (follower != nullptr && follower->IsArmed()) {
        // The first eligible marker in list order wins, not the closest one. Entry markers need an
        // entry with flag A set and group markers need their flag; other kinds qualify as they
        // are.
        for (const eng::Ref<MarkerObject>& object : nearbyMarkers) {
            if (!object || object->distance > kNearbyDistance)
                continue;
            if (auto* entry = dynamic_cast<setup::EntryMarker*>(object->GetMarker()))
                if (entry->GetEntry() == nullptr || !entry->GetEntry()->GetFlagA())
                    continue;
            if (auto* group = dynamic_cast<setup::GroupMarker*>(object->GetMarker()))
                if (!group->flag)
                    continue;
            selectedMarker = object;
            follower->SetTarget(object.get());
            object->PlayHighlight(MarkerObject::kSelectedAnimation);
            object->RefreshHighlight();
            break;
        }
    }
    // Called on every update, with null when nothing is selected, so the listener must cope with
    // repeats.
    if (onMarkerSelected)
        onMarkerSelected(selectedMarker.get());
}

}  // namespace game
