// The field map controller's view modes: the flat view (0), the tilted view (1) and the zoomed tilted view
// (2), what each switch changes, and the choice of a mode from a request, an area change or a load.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/PerspectiveListener.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

constexpr std::int32_t kPadWalkSlot = 0;
constexpr std::int32_t kFlatLayer = 1;
// 64:27, the widest view shown.
constexpr float kWidestScaledAspect = 2.3703704f;

CameraManager* Cameras() {
    return CameraManager::HasInstance() ? CameraManager::Instance().get() : nullptr;
}

// An orthographic size is half the visible height: a layer 240 high gives 120.
void SizeMainCamera(std::int32_t layer) {
    if (CameraManager* cameras = Cameras())
        if (eng::Camera* main = cameras->GetCamera00().get())
            main->orthographicSize = ScreenManager::Instance().GetLayerSize(layer).y * 0.5f;
}

// Layer 4 zoomed through the tilted camera; a camera without its texture is left as it is.
void ScaleTiltedLayer(float scale) {
    CameraManager* cameras = Cameras();
    eng::Camera* tilted = cameras != nullptr ? cameras->GetCamera11().get() : nullptr;
    if (tilted != nullptr && tilted->targetTexture() != nullptr)
        ScreenManager::Instance().SetLayerScale(FieldMapController::kTiltedScreenLayer, tilted, scale);
}

// The screen's display mode; nothing before the screen has its composite material (a headless start-up).
void SetDisplayMode(bool tilted) {
    ScreenManager& screen = ScreenManager::Instance();
    if (screen.GetCompositeMaterial() != nullptr)
        screen.SetDisplayMode(tilted, false);
}

// Hides one map view and shows the other. Either may be null: without a shown view the swap ends
// after hiding, without a hidden one there is no state to take over.
void SwapViews(MapViewLayer* hidden, MapViewLayer* shown, const eng::Component* rig) {
    if (hidden != nullptr)
        hidden->gameObject()->SetActive(false);
    if (shown == nullptr)
        return;
    shown->gameObject()->SetActive(true);
    // The shown view carries on where the other one was.
    if (hidden != nullptr)
        shown->TakeOver(*hidden);
    // Set after TakeOver so that the camera rig's position wins over one taken from the hidden
    // view; Refresh comes last and works on the final placement.
    if (rig != nullptr)
        shown->transform()->set_position(rig->transform()->position());
    shown->Refresh();
}

// The registry member of a map view's object, where it has one.
void UnregisterView(const MapViewLayer* view) {
    if (view != nullptr)
        if (auto* member = view->gameObject()->GetComponent<GroupMember>())
            ObjectGroupRegistry::Instance().Unregister(member);
}

// Decides which actors the tilted camera follows as targets. Entering and leaving use the same
// test, so what was added is also removed. An actor without map object data is not tracked.
bool IsTrackedKind(const FieldActor& actor) {
    const auto* object = actor.gameObject()->GetComponent<MapObjectComponent>();
    if (object == nullptr || object->data == nullptr)
        return false;
    for (std::int32_t kind : FieldMapController::kPerspectiveTargetKinds)
        if (object->data->kind == kind)
            return true;
    return false;
}

}  // namespace

// Turns a requested mode into a switch, with the map having a say. On a perspective map, 0 and 2
// both give the zoomed view and 1 the plain tilted one. On other maps, 0 leaves the tilted view, 2
// still enters the zoomed one and 1 does nothing.
void FieldMapController::SetViewMode(std::int32_t mode, bool animate, std::int32_t speed, float duration) {
    PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    const std::int32_t speedState = speed + 1;
    // Moves the camera ahead of the view switch: at once without animation, otherwise as a timed
    // entry. A camera that is already settled does not repeat the animated entry.
    const auto enterCamera = [&] {
        if (camera == nullptr)
            return;
        if (!animate)
            camera->EnterAtOnce(speedState);
        else if (!camera->IsSettled())
            camera->BeginEnter(speedState, duration);
    };
    const bool perspectiveMap = IsPerspectiveViewMap();
    if (mode == 0 && !perspectiveMap) {
        // An animated leave just starts the camera's motion; viewMode_ and the shown view are not
        // switched by this branch. Without a tilted view, animation or camera, the switch happens
        // immediately.
        if (viewMode_ > 0 && animate && camera != nullptr)
            camera->BeginLeave(speedState, duration);
        else
            LeavePerspective();
    } else if (mode == 0 || mode == 2) {
        enterCamera();
        EnterPerspectiveZoomed();
    } else if (mode == 1 && perspectiveMap) {
        enterCamera();
        EnterPerspective();
    }
}

bool FieldMapController::IsPerspectiveViewMap() const {
    return IsMapFlagSet() && ServiceHub::Instance().GetSideHook<AreaRules>().IsPerspectiveMap(currentMapKey_);
}

// Switches everything to the tilted view in mode 1: map views, display mode, camera targets,
// textures, object groups, scroll and rig. It is also the first half of EnterPerspectiveZoomed, so
// changes here affect both tilted modes.
void FieldMapController::EnterPerspective() {
    SizeMainCamera(kTiltedScreenLayer);
    SwapViews(flatMapView_.get(), tiltMapView_.get(), cameraFollow_.get());
    SetDisplayMode(true);
    // The player moves as the current area sets it up (nothing without an area).
    if (FieldActor* player = player_.get(); player != nullptr && areaState_ != nullptr) {
        if (const TransportEntry* area = areaState_->GetCurrentEntry())
            player->SetUpAreaMovement(area->kind, AreaSettingValue(area->id));
    }
    PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    if (camera != nullptr) {
        // The targets are added before CollectTargets and the projection kind, so the camera is
        // set up with the tracked actors already known. Dead references in the map are skipped.
        for (const auto& [key, actor] : actorsByKey_)
            if (actor && eng::Alive(actor.get()) && IsTrackedKind(*actor))
                camera->AddTarget(actor.get());
        camera->CollectTargets();
        camera->SetProjectionKind(1);
    }
    // Must be set before the loop below: ApplyLayerTextures reads viewMode_ to choose between the
    // paired cameras.
    viewMode_ = 1;
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        ApplyLayerTextures(object.get());
    // The shown view takes part in the object groups in place of the other.
    UnregisterView(flatMapView_.get());
    RegisterObject(tiltMapView_.get());
    if (camera != nullptr)
        camera->AttachPlayer(player_.get());
    // The view scrolls by the current area's graphic.
    ScrollForCurrentArea();
    if (layerTargets_ != nullptr)
        layerTargets_->SetViewMode(viewMode_);
    if (moveController_ != nullptr)
        moveController_->SetViewMode(viewMode_);
    // The flat view's rig stops following while the tilted camera is in charge; LeavePerspective
    // enables it again.
    if (MapCameraRig* rig = cameraFollow_.get())
        rig->set_enabled(false);
    // The variant's perspective listener hears of the entry with the current area's perspective value.
    if (const PerspectiveListener& listener = ServiceHub::Instance().GetSideHook<PerspectiveListener>();
        listener.HasListener()) {
        // The value is looked up just when someone listens. The area id falls back to 1 when no
        // transport is current.
        const float value =
            ServiceHub::Instance().GetSideHook<AreaRules>().GetPerspectiveValue(GetCurrentAreaIdOrOne());
        listener.Notify(*this, value);
    }
    ScaleTiltedLayer(1.0f);
    RebuildViewObjects();
}

// Runs the whole mode 1 entry and then adjusts it to mode 2. During EnterPerspective the layer
// targets and the move controller are therefore told mode 1.
void FieldMapController::EnterPerspectiveZoomed() {
    EnterPerspective();
    viewMode_ = 2;
    // Again in mode 2, where the area's graphic may have its zoomed view's stand-in.
    ScrollForCurrentArea();
    EnableAuxComponent(kPadWalkSlot);
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera()) {
        camera->SetProjectionKind(2);
        camera->SetTiltRange(0.0f, 0.0f);
        camera->SetZoomBlend(1.0f);
    }
    // Replaces the scale of 1 that EnterPerspective has just set, so it has to come after that
    // call.
    ScaleTiltedLayer(FieldMapController::kReducedViewScale);
    if (FieldActor* player = player_.get()) {
        const eng::Vector3 facing = player->GetFacing();
        // Sets the facing the player already has, so that it is applied again under the new mode
        // without turning the player.
        player->SetFacing({facing.x, facing.y}, false);
    }
}

// The counterpart of EnterPerspective: shows the flat view, takes the tracked actors from the
// camera, swaps the registry members and gives the rig back its control. It can also run when the
// flat view is already active, as SetViewMode does for mode 0.
void FieldMapController::LeavePerspective() {
    SizeMainCamera(kFlatLayer);
    SwapViews(tiltMapView_.get(), flatMapView_.get(), cameraFollow_.get());
    SetDisplayMode(false);
    PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    if (camera != nullptr)
        for (const auto& [key, actor] : actorsByKey_)
            if (actor && eng::Alive(actor.get()) && IsTrackedKind(*actor))
                camera->RemoveTarget(actor.get());
    // Set before the textures are applied, as on entry, so that the objects get those of the flat
    // view's cameras.
    viewMode_ = 0;
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        ApplyLayerTextures(object.get());
    // The flat view draws the map's object layers again.
    if (builder_ != nullptr)
        builder_->SetLayersActive(true);
    SetAllActorsViewFlag(true);
    RegisterObject(flatMapView_.get());
    UnregisterView(tiltMapView_.get());
    if (camera != nullptr) {
        // The player is detached before the camera is reset, while the camera still has the state
        // the attachment belongs to.
        camera->DetachPlayer(player_.get());
        camera->Reset();
    }
    if (layerTargets_ != nullptr)
        layerTargets_->SetViewMode(viewMode_);
    if (moveController_ != nullptr)
        moveController_->SetViewMode(viewMode_);
    if (MapCameraRig* rig = cameraFollow_.get())
        rig->set_enabled(true);
    EnableAuxComponent(GetPointerWalkSlot());
    RebuildViewObjects();
}

// Picks the view after an area change. Kind 1 gets the plain tilted view and returns with the
// player untouched; for other kinds the map decides between zoomed and flat, and the player is
// then centred on its tile and turned to (0, 1).
void FieldMapController::RefreshPerspectiveForArea(std::int32_t kind) {
    PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    FieldActor* player = player_.get();
    // Called before the view is entered, and for the two tilted outcomes alone; a change to the
    // flat view needs no focus.
    const auto focus = [&] {
        if (camera == nullptr)
            return;
        camera->FocusOn(player);
        camera->BeginTransition(true, 1.0f);
    };
    if (kind == 1) {
        focus();
        EnterPerspective();
        return;
    }
    if (IsPerspectiveViewMap()) {
        focus();
        EnterPerspectiveZoomed();
    } else {
        LeavePerspective();
    }
    if (player == nullptr)
        return;
    const eng::Vector3 at = player->transform()->position();
    const eng::Vector3 centre = TileToWorld(WorldToTile(at));
    // The centre supplies x and y, but the height stays the player's own, so centring does not
    // move it to another level.
    player->transform()->set_position({centre.x, centre.y, at.z});
    player->SetFacing(eng::Vector2{0.0f, 1.0f}, false);
}

// Brings the view back after a load. Outside the early return below, it enters the zoomed view
// whatever the mode; mode 2 additionally drops the forced talk target and snaps the player to its
// tile.
void FieldMapController::RestoreViewAfterLoad(std::int32_t mode) {
    const std::int32_t kind = GetCurrentAreaKindOrOne();
    // In a tilted view, kinds 3 and 8 on a cell not allowed for the area just start a camera
    // transition. The view is then not entered anew and the player is not snapped.
    if (viewMode_ != 0 && (kind == 3 || kind == 8) && !IsCellAllowedForArea(GetCurrentAreaIdOrOne())) {
        if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
            camera->BeginTransition(false, 1.0f);
        return;
    }
    EnterPerspectiveZoomed();
    if (mode == 2) {
        // The zoomed-out view holds no forced talk target: the tracker lets it go (telling it mode 2).
        if (directionMover_ != nullptr)
            directionMover_->SetForcedTarget(nullptr, 2, TalkTargetTracker::Callback(), 0);
        SnapPlayerToTile();
    }
}

void FieldMapController::ScrollForCurrentArea() {
    if (areaState_ != nullptr)
        if (const TransportEntry* area = areaState_->GetCurrentEntry())
            SetScrollForGraphic(area->graphicId);
}

// Covers keyed actors, the riding vehicle, the party and the map objects. An actor in several of
// these lists simply gets the same value again, and map objects that are no FieldActor are dropped
// by the cast.
void FieldMapController::SetAllActorsViewFlag(bool flag) {
    const auto apply = [flag](FieldActor* actor) {
        if (actor != nullptr && eng::Alive(actor))
            ViewObjectDisplay::Ensure(*actor).viewFlag = flag;
    };
    for (const auto& [key, actor] : actorsByKey_)
        apply(actor.get());
    apply(ridingVehicle_.get());
    for (const eng::Ref<FieldActor>& actor : partyActors_)
        apply(actor.get());
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        apply(dynamic_cast<FieldActor*>(object.get()));
}

// Reads as 0 without a perspective camera, so a caller cannot tell a missing camera from a setting
// of 0.
float FieldMapController::GetTargetSetting(std::int32_t index) const {
    const PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    return camera != nullptr ? camera->GetTargetSetting(index) : 0.0f;
}

void FieldMapController::SetTargetSetting(std::int32_t index, float value) {
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
        camera->SetTargetSetting(index, value);
}

// Applies a zoom factor to the active view. Tilted modes scale the camera and the tilted layer and
// stop there; the flat mode scales its layer and then the composite texture, if the screen has its
// material.
void FieldMapController::ApplyViewScale(const ViewScaleTarget& target, float scale) {
    const ScreenManager& screens = ScreenManager::Instance();
    const float h = screens.GetLayerSize(kFlatLayer).y;
    // The width follows the aspect ratio up to the limit: with h = 240, an aspect of 2 gives 480,
    // while an aspect of 3 is cut to about 569.
    const eng::Vector2 view{h * std::min(FieldViewUtil::GetAspectRatio(), kWidestScaledAspect), h};
    // Both views centre on the follow target and take its display point as their offset, each with the
    // scroll.
    const MapCameraRig* rig = cameraFollow_.get();
    const eng::Component* followed = rig != nullptr ? rig->target.get() : nullptr;
    eng::Vector3 centre{scrollPosition_.x, scrollPosition_.y, 0.0f};
    eng::Vector2 offset = scrollPosition_;
    if (followed != nullptr) {
        const eng::Vector3 at = followed->transform()->position();
        centre = {at.x + scrollPosition_.x, at.y + scrollPosition_.y, at.z};
        // A followed object that does not report a display point leaves the offset at the scroll
        // alone, though the centre still follows its position.
        if (const auto* reporting = dynamic_cast<const ICameraTarget*>(followed))
            offset = reporting->GetDisplayPoint() + scrollPosition_;
    }
    if (viewMode_ != 0) {
        if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
            camera->ApplyScale(nullptr, scale);
        // The tilted layer gets a square built on the view's diagonal: a view of 400 by 300 has d
        // = 500, so at scale 1 each side is 1000.
        const float d = view.magnitude();
        if (MapViewLayer* tilted = tiltMapView_.get())
            tilted->SetView(eng::Vector2{d, d} * (2.0f * scale), centre, offset);
        return;
    }
    if (MapViewLayer* flat = flatMapView_.get())
        flat->SetView(view * scale, centre, offset);
    const std::int32_t divisor = target.GetDivisor();
    // Share of the composite the view fills. With h = 240, scale 0.5 and divisor 240, p is 0.5 and
    // the offset below is 0.25 on each axis, which centres it. A divisor of 0 gives p = 1 and
    // offset 0, the full picture.
    const float p = divisor != 0 ? h * scale / static_cast<float>(divisor) : 1.0f;
    ScreenManager& screen = ScreenManager::Instance();
    if (screen.GetCompositeMaterial() == nullptr)
        return;
    screen.SetDisplayMode(false, true);
    screen.SetCompositeTextureTransform({p, p}, {(1.0f - p) * 0.5f, (1.0f - p) * 0.5f});
}

}  // namespace game
