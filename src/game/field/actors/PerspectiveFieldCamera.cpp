/*
 * Turns the flat field map into a tilted perspective view and back, and places actors' sprites on
 * the bent ground. Entry calls store a rate, pick a view mode and then a transition; Tick updates
 * the view mode, whose tilted modes step the transition and then the blend. StepBlend turns
 * elapsed time into blend_, from which pitch, sky bend, plane places and texture offsets follow.
 * UpdateProjection is called separately with the scroll and reads that pose to place sprites and
 * billboards. Initialize has to come before a blend, since it loads the ranges and the blend
 * curve.
 */
#include "game/field/actors/PerspectiveFieldCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/DisposablePart.h"
#include "game/core/ScreenEffect.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/CurvedScreenPlane.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/PerspectiveMarkerActor.h"
#include "game/field/actors/ScreenManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
// Declared ahead because the SetValue overload for shader properties uses it long before its
// definition beside the area code.
eng::Material* PlaneMaterial(eng::Renderer* plane, const char* which);
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 1.0f / kRadToDeg;
// About 0.577, the slope of half a 60 degree view; FitViewport divides a half height by it to get
// the camera distance.
const float kTan30 = std::tan(30.0f * kDegToRad);
}  // namespace

PerspectiveFieldCamera::PerspectiveFieldCamera() {
    BuildStates();
}

PerspectiveFieldCamera::~PerspectiveFieldCamera() {
    // A watched actor outlives the camera: its move handler must not call into it any more.
    if (FieldActor* actor = watched_.get(); actor != nullptr && eng::Alive(actor))
        actor->positionChanged = std::move(watchedPrevious_);
}

// Both machines are replaced whole, so Initialize and Teardown can call this again without piling
// up states. The view mode drives the transition machine from its own step, which is why no
// transition moves in mode 0. The last line enters mode 0, so a rebuild also resets the view to
// flat.
void PerspectiveFieldCamera::BuildStates() {
    if (viewMode_ != nullptr)
        viewMode_->ClearStates();
    if (transition_ != nullptr)
        transition_->ClearStates();
    viewMode_ = std::make_unique<StateMachine<std::int32_t>>();
    transition_ = std::make_unique<StateMachine<std::int32_t>>();
    // Mode 0 ends flat with nothing registered; the tilted modes show the rig while they run.
    viewMode_->AddState(0, [this] { ResetToFlat(); });
    for (std::int32_t mode : {1, 2})
        viewMode_->AddState(
            mode, [this] { ShowRigAndRefresh(); },
            [this] {
                // The transition goes first: a zoom back that reaches its end here changes to the
                // snap state, and StepBlend then sees the values of the new state rather than
                // those of the old one. While blendDirection_ is 0, StepBlend returns without
                // touching the pose.
                transition_->Update();
                StepBlend();
            },
            nullptr);
    // The idle key shares this entry, so changing to it starts a blend in as well.
    const auto blendIn = [this] { EnterBlendIn(); };
    transition_->AddState(kTransitionIdle, blendIn);
    transition_->AddState(kTransitionBlendIn, blendIn);
    transition_->AddState(kTransitionBlendOut, [this] { EnterBlendOut(); });
    transition_->AddState(kTransitionSnap, [this] { EnterSnap(); });
    // The lift is cleared once on entry because the zoom back rebuilds the tilt at each step, and
    // a remaining lift would leave its correction in the pitch.
    transition_->AddState(
        kTransitionZoomBack, [this] { SetPlaneLift(0.0f); }, [this] { StepZoomBack(); });
    transition_->AddState(kTransitionBlendInDone, [this] { EnterBlendInDone(); });
    transition_->AddState(kTransitionBlendOutDone, [this] { EnterBlendOutDone(); });
    viewMode_->ChangeState(0);
}

// Can run more than once: the billboard of an earlier run is detached and its objects destroyed
// before a new one is made. The pose is zeroed directly, without a transition, and BuildStates
// comes after the new billboard so that the return to flat fades that one out too.
void PerspectiveFieldCamera::Initialize(eng::Component* viewSource) {
    viewSource_ = viewSource;
    if (CurvedScreenPlane* sky = Rig()->sky.get()) {
        if (sky->templateMaterial)
            sky->Build();
        sky->SetOverlayScroll(0.0f);
    }
    RigCamera()->orthographic = false;
    RigCamera()->fieldOfView = kFlatFieldOfView;
    blend_ = 0.0f;
    blendTime_ = 0.0f;
    blendDirection_ = 0.0f;
    SetViewRoll(0.0f, {0.0f, 0.0f});
    SetPlaneLift(0.0f);
    SetRoll(0.0f);
    FitViewport(1.0f);
    snapshot_ = ProjectionSnapshot{};
    // The player's billboard stands on an object of its own under the rig.
    if (mainBillboard_ != nullptr) {
        mainBillboard_->Detach();
        mainBillboard_->DestroyObjects();
    }
    eng::GameObject* mainHolder = eng::GameObject::Create(kMainBillboardName);
    mainHolder->transform()->SetParent(Rig()->transform(), false);
    mainBillboard_ = std::make_unique<PerspectiveBillboard>(mainHolder->transform());
    billboards_.clear();
    if (eng::Renderer* visual = Rig()->rigVisual ? Rig()->rigVisual->GetComponent<eng::Renderer>() : nullptr)
        visual->material()->SetFloat(kBlendFloat, 1.0f);
    BuildStates();
    mainFrameOffset_ = 0;
    // The rules supply both ends of each range: blend 0 uses the first value, blend 1 the second.
    // The curve matters most, since StepBlend throws when there is a billboard to move and no
    // curve.
    const FieldViewRules& rules = ServiceHub::Instance().Exposed<FieldViewRules>();
    rules.GetFieldOfViewRange(fovAtFlat_, fovAtFull_);
    rules.GetAltitudeRange(altitudeAtFlat_, altitudeAtFull_);
    blendCurve_ = rules.GetBlendCurve();
    tiltRange_ = rules.GetTiltRange(1);
    // Twice layer 4 in both directions; a layer of 320 by 180 gives 640 by 360. The projection and
    // the ground curve measure against this stored size, so a later change of the layer is not
    // seen until Initialize runs again.
    skySize_ = ScreenManager::Instance().GetLayerSize(4) * 2.0f;
    // The textures follow the screen's smoothing option from now on; the listener holds the camera weakly,
    // so a camera destroyed without its teardown is not called.
    RefreshFilterModes();
    const eng::Ref<PerspectiveFieldCamera> self(this);
    // The object's name is the key of the listener. Teardown removes it under the same name, so
    // the object must not be renamed in between.
    ScreenEffect::SetNamedListener(gameObject()->name(), [self](bool) {
        if (PerspectiveFieldCamera* camera = self.get())
            camera->OnFilterSettingChanged();
    });
}

// With equal ends the interpolation gives the same field of view at every blend, so the view tilts
// without zooming.
void PerspectiveFieldCamera::ResetFieldOfViewRange() {
    fovAtFlat_ = kFlatFieldOfView;
    fovAtFull_ = kFlatFieldOfView;
}

// The watch is released first, while watched_ still names the actor. Targets and their settings
// are parallel lists and are emptied together. Registered sprites are left alone here; Teardown
// unregisters them afterwards.
void PerspectiveFieldCamera::Suspend() {
    UnwatchActor(watched_.get());
    targets_.clear();
    targetSettings_.clear();
    collected_.clear();
    player_ = nullptr;
    focus_ = nullptr;
    area_ = nullptr;
}

// Takes down what belongs to the current map but leaves the component in its starting state, with
// fresh state machines and default field of view ends. Objects are released before the lists that
// name them are cleared, because nothing else here could reach them later.
void PerspectiveFieldCamera::Teardown() {
    if (mainBillboard_ != nullptr)
        mainBillboard_->Detach();
    Suspend();
    billboards_.clear();
    UnregisterAllSprites();
    // The backdrop holders were made for this camera: they go with its areas.
    for (auto& [name, holder] : backdrops_)
        if (holder && eng::Alive(holder.get())) {
            holder->Release();
            eng::Object::Destroy(holder->gameObject());
        }
    backdrops_.clear();
    currentBackdrop_ = nullptr;
    // The overlays belong to the map's areas, which go with the map.
    overlayA_ = nullptr;
    overlayB_ = nullptr;
    areaRecords_.clear();
    onBlendInFinished = nullptr;
    onBlendOutFinished = nullptr;
    colorFade_ = nullptr;
    // The reference is read directly, because Rig() would build a new rig just to release it.
    if (PerspectiveCameraRig* rig = rig_.get()) {
        rig->Release();
        HideRigChildren();
        DestroyCameraChildren();
    }
    ScreenEffect::SetNamedListener(gameObject()->name(), nullptr);
    viewSource_ = nullptr;
    blendDirection_ = 0.0f;
    blendTime_ = 0.0f;
    blend_ = 0.0f;
    BuildStates();
    targetKey_.clear();
    boundsKey_.clear();
    targetSetting_ = 0;
    values_.clear();
    markerState_ = 0;
    highlight_ = false;
    panelShown_ = false;
    projectionKind_ = 0;
    fovAtFlat_ = kFlatFieldOfView;
    fovAtFull_ = kTiltedFieldOfView;
    // Tested first because PlayMarkerGraphic would otherwise create the marker in order to clear
    // it.
    if (marker_)
        PlayMarkerGraphic(nullptr);
}

// The marker is made on the first request and starts inactive. It hangs under this object and not
// under the rig, so hiding the rig's children does not reach it.
FieldActor* PerspectiveFieldCamera::GetMarkerActor() {
    if (!marker_) {
        eng::GameObject* holder = eng::GameObject::Create("PerspectiveMarker");
        holder->transform()->SetParent(transform(), false);
        marker_ = holder->AddComponent<PerspectiveMarkerActor>();
        holder->SetActive(false);
    }
    return marker_.get();
}

void PerspectiveFieldCamera::PlayMarkerGraphic(std::shared_ptr<const FieldGraphic> graphic) {
    FieldActor* marker = GetMarkerActor();
    marker->PlayGraphic(std::move(graphic));
    marker->FadeOut(0.0f);
}

// No texture changes here, but GetCurrentAreaRecord searches by targetKey_, so map rotation and
// the refresh of the area frame follow the new key from this call on.
void PerspectiveFieldCamera::SetTarget(const std::string& key, std::int32_t setting) {
    targetKey_ = key;
    targetSetting_ = setting;
}

// The key is stored even when there is no rig or backdrop plane yet; rig_ is tested directly so
// that naming an area does not build a rig.
void PerspectiveFieldCamera::ApplyTargetBounds(const std::string& key) {
    boundsKey_ = key;
    if (rig_ && rig_->backdropPlane)
        ApplyBackdrop(key);
}

// Keeps a named number in this object alone. The overload that takes a shader property id is a
// different path: it writes to materials and stores nothing here.
void PerspectiveFieldCamera::SetValue(const std::string& key, float value) {
    values_[key] = value;
}

float PerspectiveFieldCamera::GetValue(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : 0.0f;
}

// Changes at most one entry, the first in the container's order whose key is not targetKey_. If
// the target's own entry is the only one, nothing changes.
void PerspectiveFieldCamera::ApplyFloat(float value) {
    for (auto& [key, held] : values_) {
        if (key != targetKey_) {
            held = value;
            return;
        }
    }
}

// A second add of the same actor is ignored, so its setting is not reset. A new target gets a
// setting of 0 at the same index, which is what lets the two lists be read side by side.
void PerspectiveFieldCamera::AddTarget(FieldActor* actor) {
    if (!eng::Alive(actor))
        throw eng::ArgumentException("The perspective camera was given no live actor to track");
    if (!HasTarget(actor)) {
        targets_.emplace_back(actor);
        targetSettings_.push_back(0.0f);
    }
}

// Walks backwards so that an erase does not shift the places still to be visited. Passing null
// removes the entries whose reference yields null. A sprite registered through CollectTargets
// stays registered and needs its own UnregisterSprite call.
void PerspectiveFieldCamera::RemoveTarget(FieldActor* actor) {
    const auto same = [actor](const eng::Ref<FieldActor>& held) { return held.get() == actor; };
    // The settings stand beside their targets: both lose the same places.
    for (std::size_t i = targets_.size(); i-- > 0;)
        if (same(targets_[i])) {
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < targetSettings_.size())
                targetSettings_.erase(targetSettings_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    std::erase_if(collected_, same);
}

// The index is a place in targets_, not a lasting id: after target 0 is removed, the setting that
// was at 1 is found at 0. An index outside the list reads as 0, and the setter ignores it.
float PerspectiveFieldCamera::GetTargetSetting(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= targetSettings_.size())
        return 0.0f;
    return targetSettings_[static_cast<std::size_t>(index)];
}

void PerspectiveFieldCamera::SetTargetSetting(std::int32_t index, float value) {
    if (index >= 0 && static_cast<std::size_t>(index) < targetSettings_.size())
        targetSettings_[static_cast<std::size_t>(index)] = value;
}

void PerspectiveFieldCamera::AddTargets(const std::vector<eng::Ref<FieldActor>>& actors, bool collect) {
    // Empty references are passed over here because AddTarget throws for them.
    for (const eng::Ref<FieldActor>& actor : actors)
        if (actor)
            AddTarget(actor.get());
    if (collect)
        CollectTargets();
}

// Rebuilds the list of live targets from scratch but only adds to the sprites: an entry already
// registered is kept as it is. Targets that are not sprites are collected without joining the
// projection.
void PerspectiveFieldCamera::CollectTargets() {
    collected_.clear();
    for (const eng::Ref<FieldActor>& actor : targets_)
        if (actor) {
            collected_.push_back(actor);
            // The targets that draw as sprites join the projection (no pose step).
            if (auto* sprite = dynamic_cast<IPerspectiveSprite*>(actor.get());
                sprite && !IsSpriteRegistered(sprite)) {
                sprite->SetOverlayTextures(overlayA_, overlayB_);
                ApplySpriteFilterMode(sprite, ConfiguredFilterMode());
                // The sprite is a plain pointer and cannot tell whether its object still exists.
                // The actor reference beside it answers that for the loops over sprites_.
                sprites_.push_back({sprite, eng::Ref<FieldActor>(sprite->GetActor())});
            }
        }
    RegisterGroupSprites();
}

bool PerspectiveFieldCamera::HasTarget(const FieldActor* actor) const {
    return std::any_of(targets_.begin(), targets_.end(),
                       [actor](const eng::Ref<FieldActor>& held) { return held && held.get() == actor; });
}

// Counts the live references, which can be fewer than the places in the list: three targets with
// one gone give 2, while the settings still use indices 0 to 2.
std::size_t PerspectiveFieldCamera::GetTargetCount() const {
    return static_cast<std::size_t>(std::count_if(
        targets_.begin(), targets_.end(), [](const eng::Ref<FieldActor>& held) { return bool(held); }));
}

void PerspectiveFieldCamera::AttachPlayer(FieldActor* player) {
    player_ = player;
    if (player != nullptr && mainBillboard_ != nullptr)
        AttachMainActor(player);
}

// Null detaches whichever player is held. A named actor that is not the held one is ignored, so a
// late call for a former player does not remove the present one.
void PerspectiveFieldCamera::DetachPlayer(FieldActor* player) {
    if (player != nullptr && player_.get() != player)
        return;
    player_ = nullptr;
    // The flat view draws the player itself again: the main billboard lets it go, and so does the watch.
    if (mainBillboard_ != nullptr) {
        DetachMainListener();
        mainBillboard_->Detach();
    }
    UnwatchActor(player);
}

// A null player changes the area alone and keeps the held player and the present watch.
void PerspectiveFieldCamera::SetArea(TransportManager* areaState, FieldActor* player) {
    area_ = areaState;
    if (player != nullptr) {
        player_ = player;
        WatchActor(player);
    }
}

void PerspectiveFieldCamera::ClearArea() {
    area_ = nullptr;
    UnwatchActor(watched_.get());
}

// --- view modes and transitions ---

void PerspectiveFieldCamera::EnterPerspective(std::int32_t mode, float rate) {
    // The rate is stored before either change of state, because the entry actions ask BlendSeconds
    // for the length of the blend. The view mode changes before the transition so that the rig is
    // shown and refreshed first and the transition sets its pose last. The other entry calls keep
    // the same order.
    blendRate_ = rate;
    limitTilt_ = false;
    viewMode_->ChangeState(mode);
    transition_->ChangeState(kTransitionSnap);
}

// Unlike EnterPerspective this leaves limitTilt_ as it was, so a cap set by ReturnToPerspective
// stays in force during the blend.
void PerspectiveFieldCamera::BeginBlendIn(std::int32_t mode, float rate) {
    blendRate_ = rate;
    viewMode_->ChangeState(mode);
    transition_->ChangeState(kTransitionBlendIn);
}

// The mode passed is the tilted one in which the blend out runs, with the rate already stored.
// Reaching flat does not change it to 0: the finish callback is told the mode, and ExitPerspective
// is the call that leaves it.
void PerspectiveFieldCamera::BeginBlendOut(std::int32_t mode) {
    viewMode_->ChangeState(mode);
    transition_->ChangeState(kTransitionBlendOut);
}

void PerspectiveFieldCamera::ReturnToPerspective(bool unlimited, float rate) {
    blendRate_ = rate;
    limitTilt_ = !unlimited;
    viewMode_->ChangeState(2);
    // A view wider than the tilted end is first narrowed step by step; with fovAtFull_ at 35 and
    // the camera at 50 the zoom back runs. At 35 or below there is nothing to narrow and the view
    // snaps.
    transition_->ChangeState(GetFieldOfView() > fovAtFull_ ? kTransitionZoomBack : kTransitionSnap);
}

void PerspectiveFieldCamera::BeginModeTwoTransition(bool outwards, float rate) {
    blendRate_ = rate;
    viewMode_->ChangeState(2);
    transition_->ChangeState(outwards ? kTransitionBlendOut : kTransitionBlendIn);
}

// Entering mode 0 unregisters the sprites and flattens the rig; the billboards are a list of their
// own, so each is restored here and its filter mode put back to 0.
void PerspectiveFieldCamera::ExitPerspective() {
    viewMode_->ChangeState(0);
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_) {
        billboard->Restore();
        SetEntryFilterMode(*billboard, 0);
    }
}

namespace {
// The mode a caller names, where 0 or less keeps a tilted mode (or takes 1 from flat).
std::int32_t TiltedMode(std::int32_t asked, std::int32_t current) {
    if (asked == 1 || asked == 2)
        return asked;
    // Numbers above 2 end up here as well: 3 keeps a current mode 2, and becomes 1 when the view
    // is flat.
    return current != 0 ? current : 1;
}
}  // namespace

// Converts a length into the rate the blend works with: 0.5 seconds gives 2 per second. A length
// of 0 or less gives rate 0, which stands for a blend without duration.
void PerspectiveFieldCamera::BeginEnter(std::int32_t mode, float duration) {
    BeginBlendIn(TiltedMode(mode, GetViewMode()), duration > 0.0f ? 1.0f / duration : 0.0f);
}

void PerspectiveFieldCamera::BeginLeave(std::int32_t mode, float duration) {
    blendRate_ = duration > 0.0f ? 1.0f / duration : 0.0f;
    BeginBlendOut(TiltedMode(mode, GetViewMode()));
}

// The stored rate is passed through unchanged, so the next blend out that sets none of its own
// still has the earlier length.
void PerspectiveFieldCamera::EnterAtOnce(std::int32_t mode) {
    EnterPerspective(TiltedMode(mode, GetViewMode()), blendRate_);
}

void PerspectiveFieldCamera::BeginTransition(bool immediate, float rate) {
    const std::int32_t mode = TiltedMode(0, GetViewMode());
    if (immediate)
        EnterPerspective(mode, rate);
    else
        BeginBlendIn(mode, rate);
}

// The flag selects a direction: true starts the blend out in mode 2, false returns to the tilted
// view with its tilt capped.
void PerspectiveFieldCamera::BeginZoomChange(bool allowed, float rate) {
    if (allowed)
        BeginModeTwoTransition(true, rate);
    else
        ReturnToPerspective(false, rate);
}

// Despite the name, the argument is a view mode from 0 to 2 and not a transition key. 0 is treated
// as 1, so this call does not lead back to flat.
void PerspectiveFieldCamera::SetTransitionState(std::int32_t mode) {
    if (mode < 0 || mode > 2)
        throw eng::ArgumentException(fmt::format("The perspective camera has no view mode {}", mode));
    EnterPerspective(mode == 0 ? 1 : mode, blendRate_);
}

void PerspectiveFieldCamera::Reset() {
    ExitPerspective();
    markerState_ = 0;
}

std::int32_t PerspectiveFieldCamera::GetViewMode() const {
    return viewMode_->CurrentKey();
}

std::int32_t PerspectiveFieldCamera::GetTransitionState() const {
    return transition_->CurrentKey();
}

// A snap counts as settled from its entry, although blendDirection_ stays at 1 until the next
// step. For that short time IsTransitionBusy is true as well, so the two are not opposites.
bool PerspectiveFieldCamera::IsSettled() const {
    const std::int32_t state = GetTransitionState();
    return GetViewMode() != 0 && (state == kTransitionSnap || state == kTransitionBlendInDone);
}

bool PerspectiveFieldCamera::IsTransitionBusy() const {
    // A zoom back left behind by a return to flat never steps again (mode 0 runs no transition): it is not
    // counted, or whoever waits for the view would wait for ever.
    return blendDirection_ != 0.0f || (GetViewMode() != 0 && GetTransitionState() == kTransitionZoomBack);
}

// Poses the view by hand without changing blendTime_ or blendDirection_. If a blend is running,
// its next step overwrites this value from the time it has reached. The field of view is set
// before ApplyBlend because the sky and planes are computed from it.
void PerspectiveFieldCamera::SetBlend(float blend) {
    blend_ = eng::Mathf::Clamp01(blend);
    RigCamera()->fieldOfView = eng::Mathf::Lerp(fovAtFlat_, fovAtFull_, blend_);
    ApplyBlend(blend_);
}

float PerspectiveFieldCamera::GetFieldOfView() const {
    return RigCamera()->fieldOfView;
}

// Starts over from flat whatever the view showed before, so a blend in begun halfway through a
// blend out does not continue from there. EnterSnap reuses this with immediate set and then
// overwrites the time, blend and field of view.
void PerspectiveFieldCamera::EnterBlendIn(bool immediate) {
    blendDirection_ = 1.0f;
    blendTime_ = 0.0f;
    blend_ = 0.0f;
    ApplyMusicBlend(0.0f);
    if (mainBillboard_ != nullptr)
        mainBillboard_->PlayAscend(immediate, BlendSeconds());
    PlayBillboardsAscend(immediate, BlendSeconds());
    RegisterGroupActors();
    if (FieldActor* player = player_.get())
        player->SetFacing(ServiceHub::Instance().Exposed<FieldViewRules>().GetFacing(
                              {player->GetFacing().x, player->GetFacing().y}),
                          false);
    RigCamera()->fieldOfView = fovAtFlat_;
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetOverlayScroll(0.0f);
    SetViewRoll(0.0f, {0.0f, 0.0f});
}

// The same clock runs backwards: blendTime_ starts at the full length and StepBlend counts it down
// to 0. blend_ has to be 1 before SetPlaneLift, because that call rebuilds the tilt from blend_.
void PerspectiveFieldCamera::EnterBlendOut() {
    blendDirection_ = -1.0f;
    blend_ = 1.0f;
    blendTime_ = BlendSeconds();
    ApplyMusicBlend(1.0f);
    if (mainBillboard_ != nullptr)
        mainBillboard_->PlayDescend(BlendSeconds());
    SetPlaneLift(0.0f);
    SetRoll(0.0f);
    PlayBillboardsDescend(BlendSeconds());
}

// EnterBlendIn resets time and blend to 0, so the end values must be written after it. The
// direction stays at 1 with the time already full; the next StepBlend therefore changes to the
// finished state, which applies the tilt and places the planes.
void PerspectiveFieldCamera::EnterSnap() {
    EnterBlendIn(true);
    blendTime_ = BlendSeconds();
    blend_ = 1.0f;
    ApplyMusicBlend(1.0f);
    RigCamera()->fieldOfView = fovAtFull_;
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetOverlayScroll(1.0f);
}

void PerspectiveFieldCamera::EnterBlendInDone() {
    blendDirection_ = 0.0f;
    blend_ = 1.0f;
    ApplyMusicBlend(1.0f);
    ApplyTilt(1.0f);
    SetAllBillboardsBlend(1.0f);
    ApplyPlaneScroll(1.0f);
    // The zoom is read back from the field of view just reached, unclamped, so that altitude, sky
    // bend, planes and main frame all agree with it.
    ApplyZoom(GetZoom(false));
    // Called last, so the listener finds the finished pose and a direction of 0.
    if (onBlendInFinished)
        onBlendInFinished();
}

// Writes the exact flat pose instead of trusting the last step to have landed on it. The view mode
// stays tilted and is handed to the callback, which can tell from it which mode has ended.
void PerspectiveFieldCamera::EnterBlendOutDone() {
    blendDirection_ = 0.0f;
    blend_ = 0.0f;
    ApplyMusicBlend(0.0f);
    ApplyTilt(0.0f);
    SetAllBillboardsBlend(0.0f);
    ApplySkyTilt(0.0f);
    PlacePlanes();
    ApplyPlaneScroll(0.0f);
    if (onBlendOutFinished)
        onBlendOutFinished(GetViewMode());
}

void PerspectiveFieldCamera::StepBlend() {
    const float seconds = BlendSeconds();
    if (blendDirection_ < 0.0f && blendTime_ <= 0.0f) {
        blendDirection_ = 0.0f;
        transition_->ChangeState(kTransitionBlendOutDone);
    } else if (blendDirection_ > 0.0f && blendTime_ >= seconds) {
        blendDirection_ = 0.0f;
        transition_->ChangeState(kTransitionBlendInDone);
    }
    // Also ends the call after either change above, so the finished pose is not overwritten by
    // another step.
    if (blendDirection_ == 0.0f)
        return;
    // A rate at or below 0 has no length: the blend jumps to its end and reports it on the next step.
    blendTime_ = seconds > 0.0f
                     ? std::clamp(blendTime_ + blendDirection_ * eng::Time::deltaTime(), 0.0f, seconds)
                     : 0.0f;
    const float t = seconds > 0.0f ? blendTime_ / seconds : (blendDirection_ > 0.0f ? 1.0f : 0.0f);
    blend_ = eng::Mathf::Clamp01(t);
    RigCamera()->fieldOfView = eng::Mathf::Lerp(fovAtFlat_, fovAtFull_, blend_);
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetOverlayScroll((RigCamera()->fieldOfView - kZoomFieldOfViewLow) / 25.0f);
    ApplyMusicBlend(blend_);
    ApplyTilt(blend_);
    if (mainBillboard_ != nullptr || !billboards_.empty()) {
        if (!blendCurve_)
            throw eng::NullReferenceException("The perspective camera has no blend curve");
        // The curve shapes the billboards alone; tilt, sky and planes follow the linear blend_.
        SetAllBillboardsBlend(eng::Mathf::Clamp01(blendCurve_(t).x));
    }
    ApplySkyTilt(blend_);
    PlacePlanes();
    ApplyPlaneScroll(blend_);
    // An entry whose actor is gone is passed over, since its sprite pointer must not be followed.
    for (const SpriteEntry& entry : sprites_)
        if (entry.actor)
            entry.sprite->SetBlendValue(blend_);
    if (seconds <= 0.0f) {
        blendDirection_ = 0.0f;
        transition_->ChangeState(blend_ >= 1.0f ? kTransitionBlendInDone : kTransitionBlendOutDone);
    }
}

// Narrows by one degree per call and not per second, so the duration depends on the frame rate:
// from 50 down to 35 takes 15 calls. The max keeps the last step from passing fovAtFull_, and
// reaching it changes to the snap.
void PerspectiveFieldCamera::StepZoomBack() {
    const float fov = std::max(RigCamera()->fieldOfView - 1.0f, fovAtFull_);
    RigCamera()->fieldOfView = fov;
    const float zoom = (fov - kZoomFieldOfViewLow) / 25.0f;
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetOverlayScroll(zoom);
    ApplyZoom(zoom);
    // ApplyZoom recomputes the field of view from the zoom; this puts the exact stepped value
    // back, so rounding does not build up from call to call.
    RigCamera()->fieldOfView = fov;
    if (fov <= fovAtFull_)
        transition_->ChangeState(kTransitionSnap);
}

// Zeroing the direction ends a blend that was under way, as mode 0 no longer steps the transition.
// Neither finish callback runs in that case.
void PerspectiveFieldCamera::ResetToFlat() {
    blendDirection_ = 0.0f;
    blend_ = 0.0f;
    blendTime_ = 0.0f;
    SetAllBillboardsBlend(0.0f);
    if (mainBillboard_ != nullptr)
        mainBillboard_->FadeOutVisual();
    // A camera still without a rig (just made) is flat already.
    if (rig_) {
        ApplyTilt(0.0f);
        ApplySkyTilt(0.0f);
        PlacePlanes();
        ApplyPlaneScroll(0.0f);
        HideRigChildren();
    }
    // Flat again: nothing is left registered with the projection.
    collected_.clear();
    UnregisterAllSprites();
}

// The plane's roll comes last so that it uses the view roll, area and texture scale as they stand
// after this frame's steps. It goes through Rig(), so the first Tick builds the rig if nothing has
// done so before.
void PerspectiveFieldCamera::Tick() {
    viewMode_->Update();
    if (colorFade_ != nullptr)
        StepColorFade();
    ApplyRollToPlane();
}

// Replaces a fade already running and starts its clock at 0. The two colours are not part of the
// source: ApplyAreaSprites stores colorFrom_ with the main set and colorTo_ with the alternate
// one, so both sets should be applied first.
void PerspectiveFieldCamera::StartColorFade(const ColorFadeSource& source) {
    colorFade_ = std::make_unique<RunningColorFade>(RunningColorFade{source, 0.0f});
}

void PerspectiveFieldCamera::StopColorFade() {
    colorFade_ = nullptr;
}

void PerspectiveFieldCamera::StepColorFade() {
    if (colorFade_ == nullptr)
        return;
    const float seconds = colorFade_->source.seconds;
    colorFade_->elapsed += eng::Time::deltaTime();
    const float t = seconds > 0.0f ? eng::Mathf::Clamp01(colorFade_->elapsed / seconds) : 1.0f;
    const float v = colorFade_->source.curve ? colorFade_->source.curve(t) : t;
    const float k = eng::Mathf::Clamp01(v);
    const eng::Color colour{
        colorFrom_.r + (colorTo_.r - colorFrom_.r) * k, colorFrom_.g + (colorTo_.g - colorFrom_.g) * k,
        colorFrom_.b + (colorTo_.b - colorFrom_.b) * k, colorFrom_.a + (colorTo_.a - colorFrom_.a) * k};
    const CameraManager* cameras = CameraManager::HasInstance() ? CameraManager::Instance().get() : nullptr;
    // Entry 20 exists from a list length of 21 on, hence the test for more than 20; shorter lists
    // leave that camera out and the rig camera still gets the colour.
    if (cameras != nullptr && cameras->cameras.size() > 20)
        if (eng::Camera* background = cameras->GetCamera20().get())
            background->backgroundColor = colour;
    RigCamera()->backgroundColor = colour;
    SetValue(eng::Shader::PropertyToID(kFadeFloat), v);
    if (t >= 1.0f)
        colorFade_ = nullptr;
}

// --- view geometry ---

PerspectiveCameraRig* PerspectiveFieldCamera::Rig() const {
    // Built on first use, even through const getters such as GetFieldOfView. Code that must not
    // create a rig tests rig_ itself, as ResetToFlat and UpdateProjection do.
    if (!rig_)
        rig_ = PerspectiveCameraRig::Build(const_cast<eng::Transform*>(transform()));
    return rig_.get();
}

eng::Camera* PerspectiveFieldCamera::RigCamera() const {
    if (!Rig()->camera)
        throw eng::NullReferenceException("The perspective camera has no rig camera");
    return rig_->camera.get();
}

eng::Transform* PerspectiveFieldCamera::Pivot() const {
    if (!Rig()->pivot)
        throw eng::NullReferenceException("The perspective camera has no rig pivot");
    return rig_->pivot.get();
}

// Centres a picture of the reference aspect vertically in layer 2. With aspect 2 and a layer of
// 800 by 500 the height is 400, the bottom edge 50 and the width, taken from the layer's height,
// 1000; as fractions that is 0, 0.1, 1.25 and 0.8. A layer without size leaves the camera's
// rectangle alone.
void PerspectiveFieldCamera::FitViewport(float scale) {
    const ScreenManager& screens = ScreenManager::Instance();
    const float aspect = screens.GetReferenceAspect();
    const eng::Vector2 layer = screens.GetLayerSize(2);
    const float divisor = static_cast<float>(screens.GetLayerDivisor(4));
    eng::Camera* camera = RigCamera();
    viewportPixels_ =
        eng::Rect{0.0f, (layer.y - layer.x / aspect) * 0.5f, layer.y * aspect, layer.x / aspect};
    if (layer.x > 0.0f && layer.y > 0.0f)
        camera->rect = eng::Rect{viewportPixels_.x / layer.x, viewportPixels_.y / layer.y,
                                 viewportPixels_.width / layer.x, viewportPixels_.height / layer.y};
    const eng::Vector3 at = camera->transform()->localPosition();
    // Sets the distance at which a 60 degree view spans twice the divided layer height. With
    // height 500, divisor 4 and scale 1 that is 125 / 0.577, so z is about -216.5. The planes are
    // not placed again here, although PlacePlanes depends on this z.
    camera->transform()->set_localPosition({at.x, at.y, -((layer.y / divisor) * scale) / kTan30});
}

void PerspectiveFieldCamera::SetFieldOfView(float v) {
    // Written as a negated range so that a value that is not a number is refused too, along with 0
    // and 180. The raw setter has no such test and does not refit the viewport.
    if (!(v > 0.0f && v < 180.0f))
        return;
    RigCamera()->fieldOfView = v;
    FitViewport(1.0f);
}

void PerspectiveFieldCamera::SetFieldOfViewRaw(float v) {
    RigCamera()->fieldOfView = v;
}

// Reuses the pitch from the last ApplyTilt. The counter part is not updated, because its rotation
// depends on the pitch alone.
void PerspectiveFieldCamera::SetRoll(float angle) {
    roll_ = angle;
    Pivot()->SetLocalRotation(eng::Quaternion::Euler(pitch_, 0.0f, roll_));
}

// Moves the map plane along z and works out the pitch that makes up for it. The divisor is the
// plane's y plus the camera's z, which PlacePlanes keeps at minus the viewing distance: a scaled
// lift of 10 against -100 gives 2 * atan(-0.1), about -11.4 degrees. The correction is not
// recomputed when the plane or camera moves later.
void PerspectiveFieldCamera::SetPlaneLift(float lift) {
    lift_ = lift;
    const float camZ = RigCamera()->transform()->localPosition().z;
    if (eng::Renderer* plane = Rig()->mapPlane.get()) {
        const eng::Vector3 at = plane->transform()->localPosition();
        plane->transform()->set_localPosition({at.x, at.y, -lift * kLiftFactor});
        const float denominator = at.y + camZ;
        tiltCorrection_ =
            denominator != 0.0f ? 2.0f * std::atan(lift * kLiftFactor / denominator) * kRadToDeg : 0.0f;
    }
    ApplyTilt(blend_);
}

void PerspectiveFieldCamera::ApplyMusicBlend(float blend) {
    // Does nothing without a sound manager or without a player on the blend channel, so a map
    // whose music lacks that channel can still blend.
    SoundManager::IfExists([blend](SoundManager& sound) {
        if (sound.CountMusicChannelPlayers(kBlendMusicChannel) >= 1)
            sound.ApplyMusicChannelValue(kBlendMusicChannel, blend, 0.0f);
    });
}

// Flat is a pitch of 90, and the blend adds its share of the range: with a range of -40, half a
// blend gives 70 and the counter part gets -20. The cap applies before the lift correction is
// added, so pitch_ itself can still pass it.
void PerspectiveFieldCamera::ApplyTilt(float blend) {
    float angle = blend * tiltRange_ + 90.0f;
    if (limitTilt_)
        angle = std::min(kTiltCap, angle);
    pitch_ = angle + tiltCorrection_;
    Pivot()->SetLocalRotation(eng::Quaternion::Euler(pitch_, 0.0f, roll_));
    if (eng::Transform* counter = Rig()->counterPart.get())
        counter->SetLocalRotation(eng::Quaternion::Euler(pitch_ - 90.0f, 0.0f, 0.0f));
}

// Half the height divided by the tangent of half the field of view is the distance at which that
// height fills the picture. At 90 degrees, height 180 and enlargement 1 this is 90; with the
// camera at z -200 the plane goes to y 110, and the two sum to -90. It has to run after each
// change of the field of view, since a narrower view needs a greater distance.
void PerspectiveFieldCamera::PlacePlanes() {
    const eng::Camera* camera = RigCamera();
    const float camZ = camera->transform()->localPosition().z;
    const float height = ScreenManager::Instance().GetLayerSize(1).y;
    const float t = std::tan(camera->fieldOfView * 0.5f * kDegToRad);
    const auto place = [&](eng::Renderer* plane, float enlargement) {
        if (plane == nullptr)
            return;
        const eng::Vector3 at = plane->transform()->localPosition();
        plane->transform()->set_localPosition({at.x, -(enlargement * height * 0.5f) / t - camZ, at.z});
    };
    place(Rig()->mapPlane.get(), kMapPlaneScale);
    place(Rig()->backdropPlane.get(), kBackdropPlaneScale);
}

// Flat, the second texture moves at 0.3125 of the main offset; fully tilted, its offset bears the
// same relation to its scale as the main one's. With main offset 0.4 and scale 0.5 and a second
// scale of 0.25, it goes from 0.125 to 0.2. The main offset is read from the material, so this
// must run again after the area frame has moved.
void PerspectiveFieldCamera::ApplyPlaneScroll(float blend) {
    eng::Renderer* plane = Rig()->mapPlane.get();
    if (plane == nullptr)
        return;
    eng::Material* material = plane->material();
    const int main = eng::Shader::PropertyToID(kMainTexture);
    const int second = eng::Shader::PropertyToID(kSecondTexture);
    const float oy = material->GetTextureOffset(main).y;
    const float s = material->GetTextureScale(main).y;
    const float sy2 = material->GetTextureScale(second).y;
    const float ox2 = material->GetTextureOffset(second).x;
    material->SetTextureOffset(second,
                               {ox2, eng::Mathf::Lerp(oy * 0.3125f, s != 0.0f ? sy2 * oy / s : 0.0f, blend)});
    material->SetFloat(kBlendFloat, blend);
}

// The bend is blend + f - 1, where f falls from 6 to 1 as the view widens by 25 degrees: at the
// narrow end a full blend bends by 6, at the wide end by 1. GetSlopeStep uses the same terms with
// the opposite sign, so the two formulas must be changed together or sprites leave the drawn
// ground.
void PerspectiveFieldCamera::ApplySkyTilt(float blend) {
    const float zoom = (RigCamera()->fieldOfView - kZoomFieldOfViewLow) / 25.0f;
    const float f = eng::Mathf::Lerp(6.0f, 1.0f, zoom);
    if (CurvedScreenPlane* sky = Rig()->sky.get()) {
        // The band pitch goes to the plane's bend unchanged (degrees).
        sky->SetBend(blend - (1.0f - f));
        sky->SetBlend(blend);
    }
}

// Zoom 0 is the narrow view with altitudeAtFlat_, zoom 1 the wide one with altitudeAtFull_;
// altitudes 2 and 5 at zoom 0.5 give 3.5 * 60 = 210. The field of view is written before the sky,
// planes and main frame, because all three read it back from the camera.
void PerspectiveFieldCamera::ApplyZoom(float zoom) {
    zoomBlend_ = zoom;
    SetMainAltitude(((1.0f - zoom) * altitudeAtFlat_ + zoom * altitudeAtFull_) * 60.0f);
    RigCamera()->fieldOfView = (1.0f - zoom) * kZoomFieldOfViewLow + zoom * kZoomFieldOfViewHigh;
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetOverlayScroll(zoom);
    ApplyTilt(blend_);
    ApplySkyTilt(blend_);
    PlacePlanes();
    SetMainFrame(mainFrameOffset_);
}

// Undoes ApplyZoom as long as the two field of view limits lie 25 degrees apart. The same 25 is
// written out in StepBlend, StepZoomBack, ApplySkyTilt and GetSlopeStep, so new limits mean
// changing it there too. Unclamped, the result can fall outside 0 to 1.
float PerspectiveFieldCamera::GetZoom(bool clamped) const {
    float fov = RigCamera()->fieldOfView;
    if (clamped)
        fov = std::clamp(fov, kZoomFieldOfViewLow, kZoomFieldOfViewHigh);
    return (fov - kZoomFieldOfViewLow) / 25.0f;
}

// The caller sets the field of view first: the sky tilt and the plane places are computed from the
// camera's present value, not from the blend.
void PerspectiveFieldCamera::ApplyBlend(float blend) {
    ApplyTilt(blend);
    ApplySkyTilt(blend);
    PlacePlanes();
    ApplyPlaneScroll(blend);
}

// bankOffset_ is how far the turn carries the centre from its place: the centre (100, 0) turned by
// 90 degrees lands on (0, 100), which gives (-100, 100). An angle of 0 gives no offset and so sets
// camera 11 upright at x and y 0, with its z kept.
void PerspectiveFieldCamera::SetViewRoll(float angle, const eng::Vector2& centre) {
    viewRoll_ = angle;
    const eng::Quaternion q = eng::Quaternion::Euler(0.0f, 0.0f, angle);
    const eng::Vector3 v = q * eng::Vector3{centre.x, centre.y, 0.0f};
    bankOffset_ = eng::Vector2(v.x - centre.x, v.y - centre.y);
    // Camera entry 11 turns with it where the scene has one.
    const CameraManager* cameras = CameraManager::HasInstance() ? CameraManager::Instance().get() : nullptr;
    if (cameras == nullptr || cameras->cameras.size() <= 11)
        return;
    if (eng::Camera* view = cameras->GetCamera11().get()) {
        const float z = view->transform()->localPosition().z;
        view->transform()->set_localPosition({bankOffset_.x, bankOffset_.y, z});
        view->transform()->SetLocalRotation(q);
    }
}

void PerspectiveFieldCamera::PlaceForBank(float angle, const eng::Vector2& offset) {
    SetViewRoll(angle, offset);
}

void PerspectiveFieldCamera::ApplyRollToPlane() {
    eng::Renderer* plane = Rig()->mapPlane.get();
    if (plane == nullptr)
        return;
    float r = viewRoll_;
    while (r < 0.0f)
        r += 360.0f;
    r = std::fmod(r, 360.0f);
    // An area that does not turn keeps its map upright (no area record: the roll stands).
    if (const AreaRecord* record = GetCurrentAreaRecord(); record != nullptr && !record->rotate)
        r = 0.0f;
    eng::Material* material = plane->material();
    const float scaleX = material->GetTextureScale(eng::Shader::PropertyToID(kMainTexture)).x;
    material->SetFloat(kRotationFloat,
                       eng::Mathf::Lerp(0.0f, scaleX != 0.0f ? 1.0f / scaleX : 0.0f, r / 360.0f) * 4.0f);
}

// Moves the pivot and returns how much wider than layer 4 the view is at the resulting distance,
// at least 1. With pitch 90, camera distance 100, y 0 and a layer of 320 by 180, the sides are 180
// and 100 and the distance is about 205.9; a 90 degree view then gives 411.8 / 320, about 1.29.
float PerspectiveFieldCamera::SetPivotHeight(float y) {
    eng::Transform* pivot = Pivot();
    const eng::Vector3 at = pivot->localPosition();
    pivot->set_localPosition({at.x, y, at.z});
    const eng::Camera* camera = RigCamera();
    const float d = std::abs(camera->transform()->localPosition().z);
    const float p = pitch_ * kDegToRad;
    const eng::Vector2 layer = ScreenManager::Instance().GetLayerSize(4);
    const float a = std::cos(p) * d + layer.y;
    const float b = std::sin(p) * d + y;
    const float dist = std::sqrt(a * a + b * b);
    const float t = std::tan((90.0f - camera->fieldOfView * 0.5f) * kDegToRad);
    return std::max(1.0f, 2.0f * dist / t / layer.x);
}

float PerspectiveFieldCamera::GetPivotHeight() const {
    return Pivot()->localPosition().y;
}

// Returns the former position so that the caller can put it back. Planes and lift correction keep
// the values computed for the old z until PlacePlanes and SetPlaneLift run again.
eng::Vector3 PerspectiveFieldCamera::SetCameraLocalPosition(const eng::Vector3& position) {
    eng::Transform* at = RigCamera()->transform();
    const eng::Vector3 previous = at->localPosition();
    at->set_localPosition(position);
    return previous;
}

eng::Vector3 PerspectiveFieldCamera::SetPlaneWidthScale(float x) {
    eng::Renderer* plane = Rig()->mapPlane.get();
    if (plane == nullptr)
        throw eng::NullReferenceException("The perspective camera has no map plane");
    const eng::Vector3 previous = plane->transform()->localScale();
    plane->transform()->set_localScale({x, previous.y, previous.z});
    return previous;
}

void PerspectiveFieldCamera::AttachToCamera(eng::Component* component) {
    if (component == nullptr || !eng::Alive(component))
        throw eng::ArgumentException("The perspective camera was given no component to attach");
    eng::Camera* camera = RigCamera();
    component->transform()->SetParent(camera->transform(), false);
    // Puts the component as far in front of the camera as the camera stands from its pivot, so it
    // lies at the pivot's depth. A later change of the camera's z does not move it along.
    component->transform()->set_localPosition({0.0f, 0.0f, -camera->transform()->localPosition().z});
}

// The parts are gathered before any is destroyed, so the child indices cannot shift during the
// walk. Children without a DisposablePart stay under the camera.
void PerspectiveFieldCamera::DestroyCameraChildren() {
    const eng::Camera* camera = RigCamera();
    eng::Transform* holder = camera->transform();
    std::vector<DisposablePart*> parts;
    for (std::int32_t i = 0; i < holder->childCount(); ++i)
        if (auto* part = holder->GetChild(i)->gameObject()->GetComponent<DisposablePart>())
            parts.push_back(part);
    for (DisposablePart* part : parts) {
        part->Release();
        eng::Object::Destroy(part->gameObject());
    }
}

std::int32_t PerspectiveFieldCamera::ConfiguredFilterMode() {
    return ScreenEffect::GetTextureFilterMode();
}

// The order matters: SetRoll still turns the pivot with the old pitch, and SetPlaneLift ends in
// ApplyTilt, which is what brings the new range into the pose.
void PerspectiveFieldCamera::SetTiltRangeFromRules(std::int32_t key) {
    tiltRange_ = ServiceHub::Instance().Exposed<FieldViewRules>().GetTiltRange(key);
    SetRoll(0.0f);
    SetPlaneLift(0.0f);
}

// Takes effect at the next ApplyZoom; the present altitude is not recomputed.
void PerspectiveFieldCamera::SetAltitudeRange(float atFlat, float atFull) {
    altitudeAtFlat_ = atFlat;
    altitudeAtFull_ = atFull;
}

void PerspectiveFieldCamera::SetZoomBlend(float x) {
    ApplyZoom(x);
}

// Picks a frame from the zoom and leaves out the first and last. With 10 frames, zoom 0.5 gives
// floor(4) + 1 = 5 and a time of 0.5; zoom 1 would give 9 and is held at 8, a time of 0.8. The
// offset is added after the clamp, so it can reach the outer frames. Without frames just the
// offset is stored.
void PerspectiveFieldCamera::SetMainFrame(std::int32_t offset) {
    mainFrameOffset_ = offset;
    const float zoom = GetZoom(true);
    const std::int32_t count = GetMainFrameCount();
    if (count < 1)
        return;
    const std::int32_t k = std::clamp(
        static_cast<std::int32_t>(std::floor(eng::Mathf::Clamp01(zoom) * static_cast<float>(count - 2))) + 1,
        1, std::max(1, count - 2));
    mainFrameTime_ = static_cast<float>(k + offset) / static_cast<float>(count);
    FieldActorVisual* visual = mainBillboard_ != nullptr ? mainBillboard_->GetVisual() : nullptr;
    const std::string frames = PerspectiveBillboard::kFrameMotion +
                               (mainBillboard_ != nullptr ? mainBillboard_->GetMotionSuffix() : "");
    // The motion's name carries the billboard's suffix, and a visual that has no motion of that
    // name keeps its present pose.
    if (visual != nullptr && visual->HasMotion() && visual->HasMotion(frames))
        visual->ShowMotionPose(frames, mainFrameTime_);
}

std::int32_t PerspectiveFieldCamera::GetMainFrameCount() const {
    // The count set by hand, else what the main billboard read from its visual.
    if (mainFrameCount_ > 0 || mainBillboard_ == nullptr)
        return mainFrameCount_;
    return mainBillboard_->GetFrameCount();
}

// The number is kept here as well, so the getter has an answer while there is no main billboard;
// once there is one, the getter reads the billboard instead.
void PerspectiveFieldCamera::SetMainAltitude(float altitude) {
    mainAltitude_ = altitude;
    if (mainBillboard_ != nullptr)
        mainBillboard_->SetAltitude(altitude);
}

float PerspectiveFieldCamera::GetMainAltitude() const {
    return mainBillboard_ != nullptr ? mainBillboard_->GetAltitude() : mainAltitude_;
}

void PerspectiveFieldCamera::ScrollSky(float value) {
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->Reshape(value, GetZoom(true));
}

void PerspectiveFieldCamera::SetSkyTexture(eng::Texture* texture, float scale) {
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetSource(texture, scale);
}

void PerspectiveFieldCamera::SetValue(int property, float value) {
    // A missing map plane or material throws here, before the sky or any sprite has received the
    // value.
    PlaneMaterial(Rig()->mapPlane.get(), "map")->SetFloat(property, value);
    if (CurvedScreenPlane* sky = Rig()->sky.get())
        sky->SetFloat(property, value);
    for (const SpriteEntry& entry : sprites_)
        if (entry.actor)
            entry.sprite->SetMaterialFloat(property, value);
}

// Reaches each direct child of the rig, which includes the main billboard's holder that Initialize
// puts there.
void PerspectiveFieldCamera::SetRigChildrenActive(bool active) {
    eng::Transform* root = Rig()->transform();
    for (std::int32_t i = 0; i < root->childCount(); ++i)
        root->GetChild(i)->gameObject()->SetActive(active);
}

void PerspectiveFieldCamera::SetCaptureScale(float scale) {
    captureScale_ = scale;
}

void PerspectiveFieldCamera::SetProjectionKind(std::int32_t kind) {
    // 0 is refused although Teardown leaves the kind at 0: it stands for none chosen and cannot be
    // chosen.
    if (kind != 1 && kind != 2)
        throw eng::ArgumentException(fmt::format("The perspective camera has no projection kind {}", kind));
    projectionKind_ = kind;
}

void PerspectiveFieldCamera::ApplyScale(eng::Component* /*target*/, float scale) {
    scale_ = scale;
}

// --- the sprites drawn over the tilted ground ---

void PerspectiveFieldCamera::RegisterSprite(IPerspectiveSprite* sprite) {
    if (sprite == nullptr)
        throw eng::ArgumentException("The perspective camera was given no sprite to register");
    // Comes before the test for a registered sprite, so registering a visual again restarts its
    // pose motion without adding a second entry. CollectTargets leaves this step out.
    if (auto* visual = dynamic_cast<FieldActorVisual*>(sprite))
        visual->PlayPoseMotionIfPresent();
    if (IsSpriteRegistered(sprite))
        return;
    sprite->SetOverlayTextures(overlayA_, overlayB_);
    ApplySpriteFilterMode(sprite, ConfiguredFilterMode());
    sprites_.push_back({sprite, eng::Ref<FieldActor>(sprite->GetActor())});
}

void PerspectiveFieldCamera::UnregisterSprite(IPerspectiveSprite* sprite) {
    if (sprite == nullptr)
        throw eng::ArgumentException("The perspective camera was given no sprite to unregister");
    // A visual still in its pose motion is turned to face left, so that it does not go on holding
    // the pose once it has left the projection.
    if (auto* visual = dynamic_cast<FieldActorVisual*>(sprite); visual && visual->IsPoseMotionCurrent())
        visual->SetFacing({-1.0f, 0.0f}, true);
    // The sprite is reset even if it was not in the list; the erase below then finds nothing.
    sprite->ResetRenderState();
    ApplySpriteFilterMode(sprite, 0);
    std::erase_if(sprites_, [sprite](const SpriteEntry& entry) { return entry.sprite == sprite; });
}

void PerspectiveFieldCamera::UnregisterAllSprites() {
    std::vector<SpriteEntry> held;
    // The list is emptied before any sprite is reset, so a reset that calls back into this camera
    // finds no entries and cannot disturb the loop.
    held.swap(sprites_);
    for (const SpriteEntry& entry : held) {
        // A sprite whose actor is gone has nothing left to reset.
        if (!entry.actor)
            continue;
        entry.sprite->ResetRenderState();
        ApplySpriteFilterMode(entry.sprite, 0);
    }
}

bool PerspectiveFieldCamera::IsSpriteRegistered(const IPerspectiveSprite* sprite) const {
    return std::any_of(sprites_.begin(), sprites_.end(),
                       [sprite](const SpriteEntry& entry) { return entry.sprite == sprite; });
}

// A visual may have several materials, and the main texture of each is changed; any other sprite
// goes by the texture of its actor's sprite renderer. The mode is set on the texture itself, so
// whatever else draws that texture changes with it.
void PerspectiveFieldCamera::ApplySpriteFilterMode(IPerspectiveSprite* sprite, std::int32_t mode) {
    if (sprite == nullptr)
        return;
    const auto filter = static_cast<eng::FilterMode>(mode);
    if (auto* visual = dynamic_cast<FieldActorVisual*>(sprite)) {
        if (!visual->renderer)
            return;
        visual->ForEachMaterial([filter](eng::Material* material, std::int32_t) {
            if (material == nullptr)
                return;
            if (eng::Texture* texture = material->GetTexture(kMainTexture))
                texture->filterMode = filter;
        });
        return;
    }
    ApplyActorFilterMode(sprite->GetActor(), mode);
}

void PerspectiveFieldCamera::ApplyActorFilterMode(FieldActor* actor, std::int32_t mode) {
    if (actor == nullptr || !eng::Alive(actor))
        return;
    auto* renderer = dynamic_cast<eng::SpriteRenderer*>(actor->GetVisual());
    if (renderer == nullptr || renderer->sprite() == nullptr || renderer->sprite()->texture() == nullptr)
        return;
    renderer->sprite()->texture()->filterMode = static_cast<eng::FilterMode>(mode);
}

// --- the curved ground ---

const PerspectiveFieldCamera::Band PerspectiveFieldCamera::kBands[kBandCount] = {
    {0.0f, 0.5f},           {0.5f, 0.125f},        {0.625f, 0.125f},      {0.75f, 0.0625f},
    {0.8125f, 0.0625f},     {0.875f, 0.03125f},    {0.90625f, 0.03125f},  {0.9375f, 0.015625f},
    {0.953125f, 0.015625f}, {0.96875f, 0.015625f}, {0.984375f, 0.015625f}};

// Degrees by which each band of ground is steeper than the one before. At full tilt and the narrow
// field of view this is 1 - 6 - 1 = -6, so band 10 slopes by -60 degrees. The tilt share is worked
// back from pitch_, which includes the lift correction, and without a rig the flat field of view
// is used.
float PerspectiveFieldCamera::GetSlopeStep() const {
    // Without a tilt range the ground has no tilt to follow: it stays level.
    if (tiltRange_ == 0.0f)
        return 0.0f;
    const float t = eng::Mathf::Clamp01((pitch_ - 90.0f) / tiltRange_);
    const float fov = rig_ && rig_->camera ? rig_->camera->fieldOfView : kFlatFieldOfView;
    const float f = eng::Mathf::Lerp(6.0f, 1.0f, (fov - kZoomFieldOfViewLow) / 25.0f);
    return 1.0f - f - t;
}

// Adds the rise of one band, up to the given depth, to that of the bands before it. With a step of
// -6, band 1 taken to its end at height 360 covers 45 units: its level run is 45 * cos(6), about
// 44.75, and it falls by about 4.70. run sums the level parts along the chain.
float PerspectiveFieldCamera::ComputeBandCurvature(float depth, std::int32_t band,
                                                   const std::function<float(float&)>& previous,
                                                   float& run) const {
    const float height = skySize_.y;
    const float angle = static_cast<float>(band) * GetSlopeStep() * kDegToRad;
    const float before = previous ? previous(run) : 0.0f;
    const float increase = std::cos(angle) * (depth - kBands[band].start) * height;
    run += increase;
    return before + increase * std::tan(angle);
}

// The first half of the depth is level; beyond it, shorter and shorter bands each add one step of
// slope. At step -6 and height 360, depth 0.75 is the end of band 2: band 1 gives -4.70 and band
// 2, at -12 degrees, -9.36, together about -14.06.
float PerspectiveFieldCamera::ComputeCurvature(float depth) const {
    if (depth <= kBands[0].start + kBands[0].length)
        return 0.0f;
    // Each band's chain link evaluates the full bands before it at their ends.
    std::function<float(float&)> chain = [this](float& run) {
        return ComputeBandCurvature(kBands[0].start + kBands[0].length, 0, nullptr, run);
    };
    for (std::int32_t j = 1; j < kBandCount; ++j) {
        const Band& band = kBands[j];
        const bool last = j == kBandCount - 1;
        // The last band takes any remaining depth, so a place beyond 1 continues along the
        // steepest slope.
        if (last || (depth > band.start && depth <= band.start + band.length)) {
            float run = 0.0f;
            return ComputeBandCurvature(depth, j, chain, run);
        }
        // The chain built so far is moved into the new link, which owns it; j is copied because
        // the loop goes on changing it.
        chain = [this, j, previous = std::move(chain)](float& run) {
            return ComputeBandCurvature(kBands[j].start + kBands[j].length, j, previous, run);
        };
    }
    return 0.0f;
}

// --- the projection ---

void PerspectiveFieldCamera::UpdateProjection(const eng::Vector3& scroll) {
    // The scroll is kept even when there is no rig to project with. rig_ is tested directly so
    // that a projection in the flat view does not build one.
    projectionOffset_ = scroll;
    if (!rig_ || !rig_->camera || !rig_->pivot)
        return;
    const CameraManager* cameras = CameraManager::HasInstance() ? CameraManager::Instance().get() : nullptr;
    eng::Camera* cam0 =
        cameras != nullptr && !cameras->cameras.empty() ? cameras->GetCamera00().get() : nullptr;
    const ScreenManager& screens = ScreenManager::Instance();
    const float pitch = pitch_;
    const float pitchRad = pitch * kDegToRad;
    // Flatness: 1 at pitch 90 and 0 at full tilt. With a range of -40, pitch 70 gives (70 - 50) /
    // 40 = 0.5. Without a range the view counts as flat.
    const float e = tiltRange_ != 0.0f ? (pitch - (tiltRange_ + 90.0f)) / -tiltRange_ : 1.0f;
    // The main view's follower stands on its target.
    const eng::Vector3 focus = viewSource_ ? viewSource_->transform()->position() : eng::Vector3{};
    const eng::Vector3 c0 = cam0 != nullptr ? cam0->transform()->position() : eng::Vector3{};
    const float skyW = skySize_.x;
    const float skyH = skySize_.y;
    const eng::Vector2 centre{skyW * 0.5f - c0.x, skyH * 0.5f - c0.y};
    const eng::Vector2 layer1 = screens.GetLayerSize(1);
    const float vy = viewportPixels_.y;
    const float tn = blendTime_ * blendRate_;
    const float roll = viewRoll_;
    const eng::Camera* rigCamera = rig_->camera.get();
    const float distance = -rigCamera->transform()->localPosition().z;
    // Sizes shrink or grow with the scroll once the view tilts. At distance 200, pitch 60 and
    // scroll 26 this is (200 - 4 * 10 * 0.5) / 200 = 0.9; at pitch 90 the cosine is 0 and the
    // factor 1.
    const float depthScale =
        distance != 0.0f ? (distance - 4.0f * (scroll.y - 16.0f) * std::cos(pitchRad)) / distance : 1.0f;
    const float layer4Scale = screens.GetLayerScale(4);
    // skySize_ was twice layer 4 at Initialize, so while the layer keeps that size the ratio
    // equals the layer's scale.
    const float ratio = skyW != 0.0f && layer4Scale != 0.0f
                            ? (screens.GetLayerSize(4).x * 2.0f) / (skyW / layer4Scale)
                            : 1.0f;
    const eng::Quaternion pivotRotation = rig_->pivot->localRotation();
    const eng::Quaternion unroll = eng::Quaternion::Euler(0.0f, 0.0f, -roll);
    const float lift = std::sin((90.0f - pitch) * kDegToRad) * 2.0f;

    for (const SpriteEntry& entry : sprites_) {
        // Stricter than the other loops over sprites_, which pass over such an entry: a sprite has
        // to be unregistered before its actor goes, or the next projection throws.
        if (!entry.actor)
            throw eng::NullReferenceException("A perspective sprite's actor is gone");
        FieldActor* a = entry.actor.get();
        IPerspectiveSprite* s = entry.sprite;
        const eng::Vector3 p = a->transform()->position();
        // Objects parked far to the right are not projected.
        if (p.x >= 30000.0f)
            continue;
        const eng::Vector3 v = a->viewRoot ? a->viewRoot->position() : p;
        // Turns the actor's place against the view roll; dx and dy are then the view root moved by
        // the shift this causes. Without a roll the terms cancel and dx is simply v.x.
        const eng::Vector3 r = unroll * eng::Vector3{scroll.x + p.x - c0.x, scroll.y + p.y - c0.y, 0.0f};
        const float dx = (r.x - scroll.x) - (p.x - c0.x) + v.x;
        const float dy = (r.y - scroll.y) - (p.y - c0.y) + v.y;
        // A ratio of 1 leaves the place unchanged; at ratio 2 a dx of 100 becomes 100 + 2 * (50 -
        // 100) = 0.
        const float sx = dx + 2.0f * (dx / ratio - dx);
        const float sy = dy + 2.0f * (dy / ratio - dy);
        const float gx = dx + c0.x;
        const float gy = dy + c0.y;
        const eng::Vector2 size = a->GetObjectSize();
        const float w = size.x;
        const float h = size.y;
        const eng::Vector3 screen = cam0 != nullptr
                                        ? cam0->WorldToScreenPoint({gx - w * 0.5f, gy - h * 0.5f, p.z})
                                        : eng::Vector3{gx - w * 0.5f, gy - h * 0.5f, p.z};
        const eng::Vector2 o = a->GetReferenceOffset();
        const float diff = gy - focus.y;
        // Turns the flat height into a depth for the curve. In a sky 360 high, a height of 180
        // gives 0.5, where the bend begins, and 270 gives 1, the end of the last band.
        const float curve =
            skyH != 0.0f ? ComputeCurvature((o.y + gy + centre.y) / skyH * 2.0f - 0.5f) : 0.0f;
        const float k = lift * s->GetHeightOffset();
        // The flat axes change roles: x stays x but is moved by 5000, the lift and ground curve
        // become height in y, and the flat y becomes depth in z. The companion position further
        // down takes the 5000 off again, so both must use the same number.
        if (a->viewRoot)
            a->viewRoot->set_position({gx - focus.x + sx + 5000.0f - scroll.x, k + curve - o.y,
                                       diff + sy - scroll.y + 2.0f * o.y - k});
        const float sn = layer1.y != 0.0f ? (screen.y - vy) / layer1.y : 0.0f;
        const float b = s->GetBaseScale();
        // Sprites higher on the screen are squeezed: up to 0.4 of the height q is twice the base
        // scale, and at 0.95 it is 1.25. With base 1 and a height of 0.675 it is 1.625. The
        // flatness then leads the y scale back to twice the base, so the flat view shows no
        // squeeze.
        const float q = eng::Mathf::Lerp(b * 2.0f, 1.25f, eng::Mathf::Clamp01(sn - 0.4f) / 0.55f);
        s->SetLocalScale({b * 2.0f * depthScale, eng::Mathf::Lerp(depthScale * q, b * 2.0f, e), 1.0f});
        s->SetLocalRotation(pivotRotation);
        const float sinPitch = std::sin(pitchRad);
        s->SetShaderParams(skyW != 0.0f ? w / skyW : 0.0f, layer1.x != 0.0f ? screen.x / layer1.x : 0.0f,
                           sinPitch != 0.0f && skyH != 0.0f ? h / sinPitch / skyH : 0.0f, sn);
        // The fifth power holds the motion back until late in the blend: halfway through, the
        // phase is just 0.03.
        if (auto* visual = dynamic_cast<FieldActorVisual*>(a); visual && visual->HasMotion())
            visual->SetMotionPhase(eng::Mathf::Clamp01(std::pow(tn, 5.0f)));
        const eng::Vector3 c = s->GetCompanionLocalPosition();
        s->SetCompanionLocalPosition({focus.x - 5000.0f - gx, diff - h * 0.5f - 1.0f, c.z});
    }

    // Filled before the billboards are projected, because both calls below read it. The main
    // billboard is projected in every mode, the others in the tilted modes alone.
    snapshot_.aspect = screens.GetReferenceAspect();
    snapshot_.layerSize = layer1;
    snapshot_.focus = focus;
    snapshot_.viewportY = vy;
    snapshot_.pitchRadians = pitchRad;
    snapshot_.flatness = e;
    snapshot_.pivotRotation = pivotRotation;
    snapshot_.cameraPosition = rigCamera->transform()->position();
    snapshot_.viewRotation = eng::Quaternion::Euler(0.0f, 0.0f, roll);
    snapshot_.fieldOfView = rigCamera->fieldOfView;
    snapshot_.depthScale = depthScale;
    snapshot_.ratio = ratio;
    if (mainBillboard_ != nullptr)
        mainBillboard_->Project(cam0, scroll, roll, snapshot_);
    if (GetViewMode() != 0)
        ProjectBillboards(cam0, scroll, roll, snapshot_);
}

// --- areas and backdrops ---

namespace {

eng::Texture* TextureOf(eng::Object* asset) {
    return PerspectiveFieldCamera::AreaTextureOf(asset);
}

// No texture, or one of another kind, gives a size of 0. Callers that divide by the size test for
// this first.
eng::Vector2 TextureSizeOf(const eng::Texture* texture) {
    if (const auto* image = dynamic_cast<const eng::Texture2D*>(texture))
        return {static_cast<float>(image->width()), static_cast<float>(image->height())};
    // A backdrop holder's picture is the texture its effect camera renders into.
    if (const auto* target = dynamic_cast<const eng::RenderTexture*>(texture))
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    return {};
}

eng::Material* PlaneMaterial(eng::Renderer* plane, const char* which) {
    if (plane == nullptr)
        throw eng::NullReferenceException(fmt::format("The perspective camera has no {} plane", which));
    eng::Material* material = plane->material();
    if (material == nullptr)
        throw eng::NullReferenceException(
            fmt::format("The perspective camera's {} plane has no material", which));
    return material;
}

}  // namespace

eng::Texture* PerspectiveFieldCamera::AreaTextureOf(eng::Object* asset) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(asset))
        return sprite->texture();
    return dynamic_cast<eng::Texture*>(asset);
}

// Searches by targetKey_ and takes the first match. Having no record is a normal case: the frame
// refresh then does nothing, while ApplyRollToPlane lets the map turn.
const PerspectiveFieldCamera::AreaRecord* PerspectiveFieldCamera::GetCurrentAreaRecord() const {
    for (const AreaRecord& record : areaRecords_)
        if (record.name == targetKey_)
            return &record;
    return nullptr;
}

void PerspectiveFieldCamera::RegisterAreaSprites(const std::string& name, const AssetTriple& sprites) {
    // emplace keeps the first entry, so registering a name again does not replace its sprites. The
    // same holds for backdrops and views below.
    areaSprites_.emplace(name, sprites);
}

void PerspectiveFieldCamera::RegisterBackdrop(const std::string& name, FieldEffectRenderActor* holder) {
    backdrops_.emplace(name, eng::Ref<FieldEffectRenderActor>(holder));
}

void PerspectiveFieldCamera::RegisterView(const std::string& key, FieldActorView* view) {
    views_.emplace(key, view);
}

FieldActorView* PerspectiveFieldCamera::GetView(const std::string& key) const {
    const auto found = views_.find(key);
    return found != views_.end() ? found->second : nullptr;
}

const PerspectiveFieldCamera::AssetTriple* PerspectiveFieldCamera::GetAreaSprites(
    const std::string& name) const {
    const auto found = areaSprites_.find(name);
    return found != areaSprites_.end() ? &found->second : nullptr;
}

FieldEffectRenderActor* PerspectiveFieldCamera::GetCurrentBackdrop() const {
    return currentBackdrop_.get();
}

void PerspectiveFieldCamera::SelectArea(const std::string& name, bool alternate) {
    // The key is set first because GetCurrentAreaRecord searches by it. The textures follow before
    // the frame, since ApplyAreaFrame divides by the size of the main texture.
    targetKey_ = name;
    const auto found = areaSprites_.find(name);
    if (found == areaSprites_.end())
        throw eng::KeyNotFoundException(fmt::format("The perspective camera has no area '{}'", name));
    ApplyAreaSprites(found->second, alternate);
    if (const AreaRecord* record = GetCurrentAreaRecord())
        ApplyAreaFrame(*record, 0.0f);
}

// Fills one of two texture slots. The main set shows its colour on the cameras at once and stores
// it as the start of a fade; the alternate set goes into the suffixed slots and its colour is
// stored as the end, to be reached through StepColorFade. If the main texture is no readable image
// type, the colour keeps its default.
void PerspectiveFieldCamera::ApplyAreaSprites(const AssetTriple& sprites, bool alternate) {
    eng::Texture* main = TextureOf(sprites[0].get());
    eng::Texture* second = TextureOf(sprites[1].get());
    eng::Texture* overlay = TextureOf(sprites[2].get());
    eng::Material* plane = PlaneMaterial(Rig()->mapPlane.get(), "map");
    // The set's colour is the top-left pixel of the main texture.
    eng::Color colour;
    if (const auto* image = dynamic_cast<const eng::Texture2D*>(main); image && image->height() > 0)
        colour = image->GetPixel(0, image->height() - 1);
    std::string suffix;
    if (alternate) {
        colorTo_ = colour;
        const bool repeats = main != nullptr && main->wrapModeV == eng::TextureWrapMode::Repeat;
        plane->SetFloat(std::string(kMainTexture) + kAlternateSuffix + kWrapSuffix, repeats ? 1.0f : 0.0f);
        suffix = kAlternateSuffix;
    } else {
        const CameraManager* cameras =
            CameraManager::HasInstance() ? CameraManager::Instance().get() : nullptr;
        if (cameras != nullptr && cameras->cameras.size() > 20)
            if (eng::Camera* background = cameras->GetCamera20().get())
                background->backgroundColor = colour;
        RigCamera()->backgroundColor = colour;
        colorFrom_ = colour;
    }
    plane->SetTexture(std::string(kMainTexture) + suffix, main);
    plane->SetTexture(std::string(kSecondTexture) + suffix, second);
    if (CurvedScreenPlane* sky = Rig()->sky.get(); sky != nullptr && sky->material)
        sky->material->SetTexture(std::string(kSecondTexture) + suffix, overlay);
    // Kept for sprites registered afterwards, which receive both overlays at that moment; those
    // already registered are not updated here.
    if (alternate)
        overlayB_ = overlay;
    else
        overlayA_ = overlay;
}

// The texture must be in place before ApplyBackdropOffset, which divides by its size. The record
// is looked up by the given name and not through GetCurrentAreaRecord, because the backdrop's key
// can differ from targetKey_. An unknown name, or a holder that is gone, hides the plane and
// clears the current backdrop.
void PerspectiveFieldCamera::ApplyBackdrop(const std::string& name) {
    eng::Renderer* plane = Rig()->backdropPlane.get();
    eng::Material* material = PlaneMaterial(plane, "backdrop");
    const auto found = backdrops_.find(name);
    if (found != backdrops_.end() && found->second) {
        plane->gameObject()->SetActive(true);
        const eng::Material* display = found->second->GetMaterial();
        eng::Texture* picture = display != nullptr ? display->GetTexture(kMainTexture) : nullptr;
        material->SetTexture(kMainTexture, picture);
        const eng::Vector2 size = TextureSizeOf(picture);
        plane->transform()->set_localScale(
            {size.x * kBackdropPlaneScale, size.y * kBackdropPlaneScale, 1.0f});
        currentBackdrop_ = found->second;
        for (const AreaRecord& record : areaRecords_)
            if (record.name == name) {
                ApplyBackdropOffset(record, 0.0f);
                break;
            }
        return;
    }
    plane->gameObject()->SetActive(false);
    material->SetTexture(kMainTexture, nullptr);
    currentBackdrop_ = nullptr;
}

// Sizes the plane for 180 units plus a margin at both ends and shows the matching part of the
// texture, aligned to its top. Margin 10 and aspect 1.6 give a plane of 1920 by 1200; on a 640 by
// 400 texture both scales are 0.5, and the offsets are 0.25 across and 0.5 up. A shift of 40
// raises the latter to 0.6.
void PerspectiveFieldCamera::ApplyAreaFrame(const AreaRecord& record, float shift) {
    eng::Renderer* plane = Rig()->mapPlane.get();
    eng::Material* material = PlaneMaterial(plane, "map");
    const float aspect = ScreenManager::Instance().GetReferenceAspect();
    const float e = static_cast<float>(record.margin);
    const eng::Vector2 size = TextureSizeOf(material->GetTexture(kMainTexture));
    const float m = (e * 2.0f + 180.0f) * 6.0f;
    plane->transform()->set_localScale({m * aspect, m, 0.0f});
    // Without a texture the plane still gets its size, but the tiling keeps its former values
    // instead of being divided by 0.
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    const float u = m * aspect / size.x / 6.0f;
    const float v = m / size.y / 6.0f;
    const int main = eng::Shader::PropertyToID(kMainTexture);
    material->SetTextureScale(main, {u, v});
    material->SetTextureOffset(main, {(1.0f - u) * 0.5f, -((e + 180.0f) - (size.y - e) - shift) / size.y});
}

// Offsets are fractions of the picture, with the shift working against the y offset: 32 and 18 on
// a 320 by 180 picture give -0.1 and -0.1, and a shift of 9 halves the second to -0.05.
void PerspectiveFieldCamera::ApplyBackdropOffset(const AreaRecord& record, float shift) {
    eng::Material* material = PlaneMaterial(Rig()->backdropPlane.get(), "backdrop");
    const eng::Vector2 size = TextureSizeOf(material->GetTexture(kMainTexture));
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    material->SetTextureOffset(eng::Shader::PropertyToID(kMainTexture),
                               {-static_cast<float>(record.backdropOffsetX) / size.x,
                                -(static_cast<float>(record.backdropOffsetY) - shift) / size.y});
}

// Map and backdrop receive the same shift so that they scroll together. The flat variant below
// returns the map alone to shift 0 and leaves the backdrop where it is.
void PerspectiveFieldCamera::RefreshAreaFrame(float shift) {
    if (const AreaRecord* record = GetCurrentAreaRecord()) {
        ApplyAreaFrame(*record, shift);
        ApplyBackdropOffset(*record, shift);
    }
}

void PerspectiveFieldCamera::RefreshAreaFrameFlat() {
    if (const AreaRecord* record = GetCurrentAreaRecord())
        ApplyAreaFrame(*record, 0.0f);
}

// Each plane gets a copy, so later changes of texture, scale and offset do not reach the source. A
// null source leaves its plane as it is, and a negative queue keeps the source's own. The copy
// carries the source's textures, so area textures set earlier are lost and SelectArea has to
// follow.
void PerspectiveFieldCamera::SetPlaneMaterials(const eng::Material* planeSource,
                                               const eng::Material* backdropSource) {
    const auto replace = [](eng::Renderer* plane, const eng::Material* source, int queue) {
        if (plane == nullptr || source == nullptr)
            return;
        eng::Material* previous = plane->sharedMaterial();
        eng::Material* copy = eng::Material::CreateCopy(*source);
        if (queue >= 0)
            copy->renderQueue = queue;
        plane->set_material(copy);
        // The former material is destroyed after the plane has let it go, except when it is the
        // source itself, which belongs to the caller.
        if (previous != nullptr && previous != source)
            eng::Object::Destroy(previous);
    };
    replace(Rig()->mapPlane.get(), planeSource, -1);
    replace(Rig()->backdropPlane.get(), backdropSource, 2000);
}

void PerspectiveFieldCamera::SetAssets(eng::Object* shaderAsset, eng::Object* secondAsset) {
    // An asset that is not a material becomes null in the cast, and the plane concerned then keeps
    // what it has.
    SetPlaneMaterials(dynamic_cast<const eng::Material*>(shaderAsset),
                      dynamic_cast<const eng::Material*>(secondAsset));
}

void PerspectiveFieldCamera::ShowBackdropHolder(bool flag) {
    FieldEffectRenderActor* holder = currentBackdrop_.get();
    if (holder == nullptr)
        return;
    holder->PlayIfAllowed(flag);
    // The holder may decline to play, so its visibility follows whether it is playing and not the
    // flag that was passed.
    holder->gameObject()->SetActive(holder->IsPlaying());
}

}  // namespace game
