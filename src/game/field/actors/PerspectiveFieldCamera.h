#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/core/StateMachine.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/field/actors/FieldCameraSet.h"
#include "game/field/actors/IPerspectiveSprite.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/actors/PerspectiveCameraRig.h"

namespace game {

class FieldActor;
class FieldActorView;
class FieldCharacterObject;
class FieldEffectRenderActor;
class TransportManager;
struct FieldGraphic;

// The camera that tilts the field map into a perspective view of the ground. The camera manager holds the one
// instance; the field map controller initialises it once per map scene with the main view's follower, drives
// its view mode (0 flat, 1 tilted, 2 tilted and zoomed), ticks and projects it every frame, and hands it the
// player. The map texture lies on a plane in front of a perspective camera whose pivot is pitched back from
// the vertical (pitch = 90 + blend x tiltRange, plus the lift's correction); the field of view follows the
// blend from fovAtFlat to fovAtFull, and a sky shows above the horizon.
//
// The change between flat and tilted is one blend value from 0 (flat) to 1 (fully tilted), stepped by the
// perspective modes' update over 1 / blendRate seconds. The transition keys: 0 idle, 1 blending in, 2
// blending out, 3 tilted at once, 4 zooming back to fovAtFull (1 degree a frame, then 3), 5 blend in
// finished, 6 blend out finished. A rate at or below 0 ends a blend on its first step. Main thread only.
class PerspectiveFieldCamera : public eng::MonoBehaviour, public FieldCameraSet {
public:
    static constexpr float kFlatFieldOfView = 60.0f;
    static constexpr float kTiltedFieldOfView = 35.0f;
    static constexpr std::int32_t kTransitionIdle = 0;
    static constexpr std::int32_t kTransitionBlendIn = 1;
    static constexpr std::int32_t kTransitionBlendOut = 2;
    static constexpr std::int32_t kTransitionSnap = 3;
    static constexpr std::int32_t kTransitionZoomBack = 4;
    static constexpr std::int32_t kTransitionBlendInDone = 5;
    static constexpr std::int32_t kTransitionBlendOutDone = 6;
    // The geometry's constants: the zoom runs from 35 degrees (0) to 60 (1); the pitch stays at or below the
    // cap while the tilt is limited; the planes show screen layer 1 enlarged 6 (map) and 5 (backdrop) times;
    // the lift moves the map plane 6 units a step.
    static constexpr float kZoomFieldOfViewLow = 35.0f;
    // The music channel whose value follows the blend.
    static constexpr std::int32_t kBlendMusicChannel = 1;
    static constexpr float kZoomFieldOfViewHigh = 60.0f;
    static constexpr float kTiltCap = 82.8f;
    static constexpr float kMapPlaneScale = 6.0f;
    static constexpr float kBackdropPlaneScale = 5.0f;
    static constexpr float kLiftFactor = 6.0f;
    // The map plane material's properties.
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kSecondTexture = "_SecondTex";
    static constexpr const char* kBlendFloat = "_Blend";
    static constexpr const char* kRotationFloat = "_Rotation";
    // The object the player's billboard stands on.
    static constexpr const char* kMainBillboardName = "PerspectiveMainBillboard";

    PerspectiveFieldCamera();
    ~PerspectiveFieldCamera() override;

    std::string TypeName() const override { return "PerspectiveFieldCamera"; }

    // --- set-up and teardown ---
    // The rig whose objects the view shapes; without one the camera builds its own under its object on
    // first need.
    void SetRig(PerspectiveCameraRig* rig) { rig_ = rig; }
    PerspectiveCameraRig* GetRig() const { return Rig(); }
    // Once per map scene, with the main view's follower (kept, not owned): the rig's sky and camera at 60
    // degrees, no roll or lift, the viewport fitted, both state machines rebuilt (flat, idle) and the view
    // values taken from the rules (field-of-view and altitude ranges, blend curve, tilt range of key 1).
    void Initialize(eng::Component* viewSource);
    eng::Component* GetViewSource() const { return viewSource_.get(); }
    // Both field-of-view values become 60.
    void ResetFieldOfView() { ResetFieldOfViewRange(); }
    void ResetFieldOfViewRange();
    // Stops tracking: the targets, the player and the area are let go; the state stays.
    void Suspend();
    // Suspend, then the rig released and hidden, its camera's disposable parts destroyed, the smoothing
    // listener removed, the callbacks dropped, the state machines back to flat and idle, and everything else
    // back to the constructed state (no target key, no overlays, no values, the marker actor hidden without
    // a graphic).
    void Teardown();
    void Release() { Teardown(); }

    // --- follow target and its values ---
    // The registered follow target by key (an area's view name), with a setting; ApplyTargetBounds takes the
    // bounds of the key's target (kept as the bounds key).
    void SetTarget(const std::string& key, std::int32_t setting);
    // The area becomes current (its sprites on the planes, then its frame); KeyNotFoundException naming an
    // area never registered.
    void SetTarget(const std::string& key) override { SelectArea(key, false); }
    // The key is kept and its area's backdrop shown (or the plane hidden).
    void ApplyTargetBounds(const std::string& key) override;
    const std::string& GetTargetKey() const { return targetKey_; }
    const std::string& GetBoundsKey() const { return boundsKey_; }
    std::int32_t GetTargetKeySetting() const { return targetSetting_; }
    // A keyed value of the view (the first value of a map is set to 0 on entry).
    void SetValue(const std::string& key, float value);
    // The value of the key; 0 for a key never set.
    float GetValue(const std::string& key) const;
    // The first value whose key is not the current target's takes the value; nothing without one.
    void ApplyFloat(float value);

    // --- tracked actors ---
    // Registers the actor as a target (nothing when registered already); ArgumentException for a null or
    // destroyed actor.
    void AddTarget(FieldActor* actor);
    void RemoveTarget(FieldActor* actor);
    // AddTarget for each live actor of the list (dead entries are skipped); when `collect`, the collected
    // set is refreshed too (CollectTargets).
    void AddTargets(const std::vector<eng::Ref<FieldActor>>& actors, bool collect = false);
    // The live registered targets become the collected set that the projection places; then the registry's
    // marked actors join the sprites (RegisterGroupSprites).
    void CollectTargets();
    bool HasTarget(const FieldActor* actor) const;
    // Lets every target go (a new map's targets follow).
    void ClearTargets() {
        targets_.clear();
        targetSettings_.clear();
        collected_.clear();
    }
    std::size_t GetTargetCount() const;
    // The float setting of the registered target at the index (0 for an index without a target); setting one
    // past the targets does nothing.
    float GetTargetSetting(std::int32_t index) const;
    void SetTargetSetting(std::int32_t index, float value);
    std::size_t GetCollectedCount() const { return collected_.size(); }
    // The state of every target marker (0 plain).
    void SetMarkerState(std::int32_t state) { markerState_ = state; }
    std::int32_t GetMarkerState() const { return markerState_; }

    // --- the player and the area ---
    void AttachPlayer(FieldActor* player);
    void DetachPlayer(FieldActor* player);
    FieldActor* GetPlayer() const { return player_.get(); }
    // The other actors whose notices it follows while the view is tilted.
    void AttachActor(FieldActor* actor) { AddTarget(actor); }
    void DetachActor(FieldActor* actor) { RemoveTarget(actor); }
    // WatchAndAttachActor: the actor is watched and stands on the main billboard at once.
    void FocusOn(FieldActor* actor) { WatchAndAttachActor(actor); }
    FieldActor* GetFocus() const { return focus_.get(); }
    // The area the tilted view belongs to (its transports and the player): the player is watched. ClearArea
    // drops the area and lets the watched actor go.
    void SetArea(TransportManager* areaState, FieldActor* player);
    void ClearArea();

    // --- the watched actor ---
    // The actor's moves put it on the main billboard again, its effect companion is hidden and the rig
    // visual joins the object group registry (a previously watched actor is let go first). Nothing for none.
    void WatchActor(FieldActor* actor);
    // WatchActor, then the actor attached to the main billboard.
    void WatchAndAttachActor(FieldActor* actor);
    // The move handler removed (the actor's earlier handler back), its effect companion shown again while
    // its body is active, the main billboard detached and the rig visual out of the registry. Nothing for an
    // actor not watched.
    void UnwatchActor(FieldActor* actor);
    void OnWatchedActorChanged(FieldActor& sender);
    FieldActor* GetWatchedActor() const { return watched_.get(); }
    // The rig visual takes the appearance and is hidden at once.
    void ReplaceMainAppearance(std::shared_ptr<FieldCharacterObject> appearance);
    TransportManager* GetArea() const { return area_; }
    void SetHighlight(bool on) { highlight_ = on; }
    bool IsHighlighted() const { return highlight_; }
    void SetPanelShown(bool shown) { panelShown_ = shown; }
    bool IsPanelShown() const { return panelShown_; }

    // --- the marker actor ---
    // The camera's marker actor: made on first use as a child of the camera's object, hidden.
    FieldActor* GetMarkerActor();
    // The marker actor plays the graphic (none clears its look) and is then hidden at once.
    void PlayMarkerGraphic(std::shared_ptr<const FieldGraphic> graphic);

    // --- view modes and transitions ---
    // Tilted at once: rate kept, the tilt unlimited, the mode, transition 3.
    void EnterPerspective(std::int32_t mode, float rate);
    // The mode, then a blend in (1) or out (2) over 1 / rate seconds (the rate of a blend out is kept).
    void BeginBlendIn(std::int32_t mode, float rate);
    void BeginBlendOut(std::int32_t mode);
    // Mode 2; zooming back to fovAtFull (4) while the field of view is wider, else tilted at once (3). The
    // tilt is limited unless `unlimited`.
    void ReturnToPerspective(bool unlimited, float rate);
    // Mode 2 and a blend out (outwards) or in.
    void BeginModeTwoTransition(bool outwards, float rate);
    // Mode 0 (flat, no sprites left registered); each billboard's actor restored and its sprites' filter made
    // point.
    void ExitPerspective();
    // The field map controller's names for the same changes: a blend in or out over `duration` seconds of
    // mode `mode` (0 or less leaves the mode as it is, or 1 when flat), tilted at once, tilted at once or
    // blended in at the rate, and after a stop a blend out where it is allowed, else the zoom back.
    void BeginEnter(std::int32_t mode, float duration);
    void BeginLeave(std::int32_t mode, float duration);
    void EnterAtOnce(std::int32_t mode);
    void BeginTransition(bool immediate, float rate);
    void BeginZoomChange(bool allowed, float rate);
    // The view mode (0 counts as 1: a flat mode runs no transition), tilted at once (transition 3);
    // ArgumentException outside 0 to 2.
    void SetTransitionState(std::int32_t mode);
    // Back to mode 0 and idle: flat, every sprite let go, the billboards' actors back as the flat view draws
    // them (ExitPerspective); the targets stay registered, the markers plain.
    void Reset();

    std::int32_t GetViewMode() const;
    std::int32_t GetTransitionState() const;
    // Tilted and standing: tilted at once (3) or a blend in finished (5).
    bool IsSettled() const;
    // A blend runs or the view zooms back.
    bool IsTransitionBusy() const;
    bool IsZoomingBack() const { return GetTransitionState() == kTransitionZoomBack; }
    float GetBlend() const { return blend_; }
    float GetBlendTime() const { return blendTime_; }
    float GetBlendRate() const { return blendRate_; }
    bool IsTiltLimited() const { return limitTilt_; }
    // The blend set directly: tilt, sky and planes follow (ApplyBlend).
    void SetBlend(float blend);
    float GetFieldOfView() const;
    float GetFieldOfViewAtFlat() const { return fovAtFlat_; }
    float GetFieldOfViewAtFull() const { return fovAtFull_; }
    // Told when a blend into the tilted view ends, and (with the view mode) when one out of it ends.
    std::function<void()> onBlendInFinished;
    std::function<void(std::int32_t)> onBlendOutFinished;

    // --- every frame ---
    // The current mode's update (in a tilted mode: the transition's update, then the blend step), then the
    // roll carried to the map plane.
    void Tick();
    // Every registered sprite whose actor stands left of x 30000 is placed where its actor stands on the
    // tilted, curved ground as the main view sees it: the actor's view root moves 5000 to the right of the
    // flat view (its companion back by as much), and the sprite is scaled for the depth, turned with the
    // pivot and given its shader values. Then the view's snapshot is stored for the billboards. `scroll` is
    // the field's scroll position with z 0.
    void UpdateProjection(const eng::Vector3& scroll);
    const eng::Vector3& GetProjectionOffset() const { return projectionOffset_; }
    // The view as the last projection saw it.
    using ProjectionSnapshot = game::ProjectionSnapshot;
    const ProjectionSnapshot& GetSnapshot() const { return snapshot_; }

    // --- the billboards ---
    // The player's billboard (made by Initialize under the rig; none before) and the map's further ones.
    PerspectiveBillboard* GetMainBillboard() const { return mainBillboard_.get(); }
    const std::vector<std::shared_ptr<PerspectiveBillboard>>& GetBillboards() const { return billboards_; }
    // The actor on the main billboard: its own visual is the billboard visual when it has the ascend
    // motion; the altitude range is the rules' for 60 then, else for 0.
    void AttachMainActor(FieldActor* actor);
    // The main actor's fade listener is told of a fade-out and dropped.
    void DetachMainListener();
    // The main billboard's plain or alternate motions, then its frame for the zoom.
    void SetMainMotionSet(bool plain);
    // Each billboard not in the list yet joins it: its actor's and visual's sprites take the filter mode,
    // its visual enters the object group registry, it takes its ascend pose at once when asked, and its
    // blend becomes the camera's.
    void AddBillboards(const std::vector<std::shared_ptr<PerspectiveBillboard>>& list, bool ascend);
    // Every billboard leaves the registry, is restored, its visual hidden and its sprites' filter made point;
    // then the list is emptied and every sprite let go.
    void ClearBillboards();
    // The first billboard of the list whose actor's record has the id; none when there is none.
    PerspectiveBillboard* FindBillboard(std::int32_t id) const;
    float GetBillboardAltitude(std::int32_t id) const;
    void SetBillboardAltitude(std::int32_t id, float altitude);
    void PlayBillboardsDescend(float seconds);
    void PlayBillboardsAscend(bool immediate, float seconds);
    void SetBillboardsBlend(float b);
    // The main billboard, then every billboard of the list.
    void SetAllBillboardsBlend(float b);
    static void SetEntryFilterMode(const PerspectiveBillboard& billboard, std::int32_t mode);
    void ProjectBillboards(const eng::Camera* camera, const eng::Vector3& scroll, float roll,
                           const ProjectionSnapshot& snapshot);

    // --- the sprites drawn over the tilted ground ---
    // The visual plays its pose motion when it has one; then, unless registered already, it takes the
    // overlay textures and the configured filter mode and joins the set. ArgumentException for none.
    void RegisterSprite(IPerspectiveSprite* sprite);
    // A visual showing its pose faces left first; then its render state is reset, its filter mode made
    // point and it leaves the set. ArgumentException for none.
    void UnregisterSprite(IPerspectiveSprite* sprite);
    void UnregisterAllSprites();
    // The field actors of the object group registry whose map record is marked for the tilted view join the
    // set as RegisterSprite does, without the pose step (actors without a map record, the party's, are not
    // the map's objects and are passed over).
    void RegisterGroupSprites();
    // Every member of the object group registry that is a sprite, or whose actor is a sprite with a record
    // marked for the tilted view, joins the set with the overlay textures (no filter step).
    void RegisterGroupActors();
    bool IsSpriteRegistered(const IPerspectiveSprite* sprite) const;
    std::size_t GetSpriteCount() const { return sprites_.size(); }
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
        overlayA_ = first;
        overlayB_ = second;
    }
    // The filter mode registered sprites' textures take: the screen's smoothing option's (0 point, 1
    // bilinear).
    static std::int32_t ConfiguredFilterMode();
    // The main texture of every material of an actor visual takes the mode; another sprite's actor's own
    // renderer's texture does (ApplyActorFilterMode, nothing where a link is missing).
    static void ApplySpriteFilterMode(IPerspectiveSprite* sprite, std::int32_t mode);
    static void ApplyActorFilterMode(FieldActor* actor, std::int32_t mode);

    // --- areas and backdrops ---
    // What the camera reads of an area of the map: its name, its backdrop (id 0 or less: none) and the
    // backdrop's pixel offset, whether the map plane turns with the view's roll, and the pixel rows shown
    // above and below the 180-row view.
    struct AreaRecord {
        std::string name;
        std::int32_t backdropId = 0;
        std::int32_t backdropOffsetX = 0;
        std::int32_t backdropOffsetY = 0;
        bool rotate = true;
        std::int32_t margin = 0;
    };
    // The alternate texture set's suffix and its wrap float's suffix on the map plane material.
    static constexpr const char* kAlternateSuffix = "_Alt";
    static constexpr const char* kWrapSuffix = "_Wrap";
    // The map's area records (the first named like the target is the current one).
    void SetAreaRecords(std::vector<AreaRecord> records) { areaRecords_ = std::move(records); }
    const AreaRecord* GetCurrentAreaRecord() const;
    // The texture an area asset shows: a sprite's own texture, or the asset when it is a texture.
    static eng::Texture* AreaTextureOf(eng::Object* asset);
    // Area sprites (main, secondary, sky overlay) and backdrop holders by area name; a name registered
    // already keeps its first entry.
    void RegisterAreaSprites(const std::string& name, const AssetTriple& sprites);
    // The camera owns the holders: Teardown destroys their objects.
    void RegisterBackdrop(const std::string& name, FieldEffectRenderActor* holder);
    bool HasBackdrop(const std::string& name) const { return backdrops_.count(name) != 0; }
    bool HasAreaSprites(const std::string& name) const { return areaSprites_.count(name) != 0; }
    const AssetTriple* GetAreaSprites(const std::string& name) const;
    FieldEffectRenderActor* GetCurrentBackdrop() const;
    // The area's sprites onto the map plane and the sky (the alternate set when asked), the top-left pixel's
    // colour as the set's colour (the normal set's also the background of camera 20 and the rig camera).
    void SelectArea(const std::string& name, bool alternate);
    void ApplyAreaSprites(const AssetTriple& sprites, bool alternate);
    const eng::Color& GetColorFrom() const { return colorFrom_; }
    const eng::Color& GetColorTo() const { return colorTo_; }
    eng::Texture* GetOverlayA() const { return overlayA_; }
    eng::Texture* GetOverlayB() const { return overlayB_; }
    // The backdrop plane shows the area's backdrop at 5 units a pixel, or is hidden without one.
    void ApplyBackdrop(const std::string& name);
    // The map plane shows 180 + 2 x margin rows of its texture, 6 units a row, centred, moved by `shift`
    // rows.
    void ApplyAreaFrame(const AreaRecord& record, float shift);
    void ApplyBackdropOffset(const AreaRecord& record, float shift);
    void RefreshAreaFrame(float shift);
    void RefreshAreaFrameFlat();
    // New copies of the sources on the map plane and (render queue 2000) the backdrop plane.
    void SetPlaneMaterials(const eng::Material* planeSource, const eng::Material* backdropSource);
    // The current backdrop plays when allowed; its object is shown while it plays.
    void ShowBackdropHolder(bool flag);
    // The map builder's side: area sprites, actor views (first kept), plane materials, then the planes.
    void RegisterAssets(const std::string& key, const AssetTriple& assets) override {
        RegisterAreaSprites(key, assets);
    }
    void RegisterView(const std::string& key, FieldActorView* view) override;
    FieldActorView* GetView(const std::string& key) const;
    void SetAssets(eng::Object* shaderAsset, eng::Object* secondAsset) override;
    void FinishSetUp() override { RefreshPlanes(); }

    // --- the curved ground ---
    // The ground's eleven depth bands (start, length) over the normalised depth 0 to 1; band 10 ends at 1.
    struct Band {
        float start;
        float length;
    };
    static constexpr std::int32_t kBandCount = 11;
    static const Band kBands[kBandCount];
    // The slope step in degrees: 1 - lerp(6, 1, (fov - 35) / 25) - clamp01((pitch - 90) / tiltRange); a tilt
    // range of 0 keeps the
    // ground level.
    float GetSlopeStep() const;
    // How far the ground has dropped at normalised depth x: band j (from 1) slopes at j x step degrees and
    // band 0 is level; the drop is the sky height times the sum of sin(j x step) over the part of each band
    // within [0, x], band 10 extended beyond 1.
    float ComputeCurvature(float depth) const;
    // One band's drop up to x added to the previous bands' drop; `run` advances by the horizontal run.
    float ComputeBandCurvature(float depth, std::int32_t band, const std::function<float(float&)>& previous,
                               float& run) const;
    // The sky layer's size (twice screen layer 4's size when the view was initialised).
    void SetSkySize(const eng::Vector2& size) { skySize_ = size; }
    const eng::Vector2& GetSkySize() const { return skySize_; }

    // --- view geometry ---
    // The camera's aspect and pixel rectangle from the reference aspect and screen layer 2, and its distance
    // from screen layer 4's height x scale over tan(30).
    void FitViewport(float scale);
    const eng::Rect& GetViewportPixels() const { return viewportPixels_; }
    // Nothing unless 0 < v < 180; then the field of view and the viewport refitted.
    void SetFieldOfView(float v);
    void SetFieldOfViewRaw(float v);
    // The pivot's roll (degrees).
    void SetRoll(float angle);
    float GetRoll() const { return roll_; }
    // The map plane lifted towards the camera by 6 x lift, and the pitch corrected so that it stays in view.
    void SetPlaneLift(float lift);
    float GetPlaneLift() const { return lift_; }
    float GetTiltCorrection() const { return tiltCorrection_; }
    // The music of channel kBlendMusicChannel follows the blend: its channel value is the blend (at once)
    // while the channel has a player.
    void ApplyMusicBlend(float blend);
    // The pivot's pitch for the blend: 90 + blend x tiltRange (at most 82.8 while limited) plus the
    // correction.
    void ApplyTilt(float blend);
    float GetPitch() const { return pitch_; }
    // The planes' distances for the field of view.
    void PlacePlanes();
    void RefreshPlanes() { PlacePlanes(); }
    void ApplyPlaneScroll(float blend);
    void ApplySkyTilt(float blend);
    // The main billboard's altitude, the field of view and the sky for zoom z in [0, 1] (35 to 60 degrees).
    void ApplyZoom(float zoom);
    // (field of view - 35) / 25, the field of view clamped to [35, 60] first when asked.
    float GetZoom(bool clamped) const;
    void ApplyBlend(float blend);
    // Camera entry 11 turned by the angle about the centre.
    void SetViewRoll(float angle, const eng::Vector2& centre);
    float GetViewRoll() const { return viewRoll_; }
    // The view roll, in [0, 360), carried to the map plane's rotation float.
    void ApplyRollToPlane();
    // The pivot's height; returns the layer scale that shows the ground at that height (at least 1).
    float SetPivotHeight(float y);
    float GetPivotHeight() const;
    eng::Vector3 SetCameraLocalPosition(const eng::Vector3& position);
    eng::Vector3 SetPlaneWidthScale(float x);
    // The component's transform under the camera at the camera's distance; ArgumentException for none.
    void AttachToCamera(eng::Component* component);
    // Every direct child of the rig's camera that carries a DisposablePart is released and its object
    // destroyed; the other children stay (Teardown does this).
    void DestroyCameraChildren();
    float GetTiltRange() const { return tiltRange_; }
    void SetTiltRangeFromRules(std::int32_t key);
    void SetAltitudeRange(float atFlat, float atFull);
    float GetAltitudeAtFlat() const { return altitudeAtFlat_; }
    float GetAltitudeAtFull() const { return altitudeAtFull_; }
    // The main billboard's frame for the zoom: frame k = clamp(floor(zoom x (c - 2)) + 1, 1, c - 2) of c
    // frames, shown at (k + offset) / c; the offset is kept even without frames.
    void SetMainFrame(std::int32_t offset);
    void SetMainFrameCount(std::int32_t count) { mainFrameCount_ = count; }
    std::int32_t GetMainFrameCount() const;
    std::int32_t GetMainFrameOffset() const { return mainFrameOffset_; }
    // The normalised time of the frame last shown; -1 before any.
    float GetMainFrameTime() const { return mainFrameTime_; }
    // The rig's direct children shown or hidden.
    void SetRigChildrenActive(bool active);
    void HideRigChildren() { SetRigChildrenActive(false); }
    void ShowRigChildren() { SetRigChildrenActive(true); }
    // The tilted modes' entry: the rig shown, the main actor and the main billboard's visual shown at once,
    // the filter modes applied again.
    void ShowRigAndRefresh();
    // The configured filter mode on the main billboard's sprites, the sky's texture, every area's main
    // texture, every registered sprite and every billboard's sprites.
    void RefreshFilterModes();
    // What the screen's smoothing option calls while the camera is set up: its listener is registered under
    // the camera's object name by Initialize and removed by Teardown.
    void OnFilterSettingChanged() { RefreshFilterModes(); }
    // overlayB (alternate) or overlayA takes the sprite's texture.
    void SetOverlayFromSprite(const eng::Object* sprite, bool alternate);

    // --- the colour fade between the area's normal and alternate sets ---
    // What a fade is made from: its length in seconds (0 or less ends on the first step) and its curve over
    // the normalised time (none: linear).
    struct ColorFadeSource {
        float seconds = 1.0f;
        std::function<float(float)> curve;
    };
    static constexpr const char* kFadeFloat = "_Fade";
    // A new fade from the source, started (a running one is replaced).
    void StartColorFade(const ColorFadeSource& source);
    // A running fade stops where it is.
    void StopColorFade();
    bool IsColorFading() const { return colorFade_ != nullptr; }
    // One step of a running fade (Tick runs it): the background of camera 20 and the rig camera goes from
    // colorFrom to colorTo by its value, which the map plane, sky and sprites take as the fade float; a fade
    // at its end is dropped.
    void StepColorFade();

    // The sky's width factor (with the clamped zoom as its tilt) and its texture, scaled so that `scale`
    // layer heights fill it.
    void ScrollSky(float value);
    void SetSkyTexture(eng::Texture* texture, float scale);
    // The material float on the map plane, the sky and every registered sprite.
    void SetValue(int property, float value);

    // The field map controller's names: the altitude range, the zoom, the plane lift (its getter reads
    // -6 x lift), the view roll about the offset, the main frame, the capture scale (the viewport's fit).
    void SetTiltRange(float low, float high) { SetAltitudeRange(low, high); }
    float GetTiltLow() const { return altitudeAtFlat_; }
    float GetTiltHigh() const { return altitudeAtFull_; }
    void SetZoomBlend(float x);
    float GetZoomBlend() const { return zoomBlend_; }
    // The main billboard's altitude that the zoom last gave.
    float GetTilt() const { return GetMainAltitude(); }
    void SetPitchSway(float x) { SetPlaneLift(x); }
    float GetSwayOffset() const { return -kLiftFactor * lift_; }
    void PlaceForBank(float angle, const eng::Vector2& offset);
    const eng::Vector2& GetBankOffset() const { return bankOffset_; }
    void SelectTiltFrame(std::int32_t value) { SetMainFrame(value); }
    std::int32_t GetTiltFrame() const { return mainFrameOffset_; }
    void SetCaptureScale(float scale);
    float GetCaptureScale() const { return captureScale_; }
    void ApplyScale(eng::Component* target, float scale);
    float GetScale() const { return scale_; }
    void ScaleView(float factor) { viewScale_ = factor; }
    float GetViewScale() const { return viewScale_; }
    // The main billboard's altitude (a flying transport's take-off and landing).
    void SetMainAltitude(float altitude);
    float GetMainAltitude() const;
    void ApplyParameter(float value) { parameter_ = value; }
    float GetParameter() const { return parameter_; }
    // The projection setting for kind 1 or 2 (others are an ArgumentException): the view mode it names.
    void SetProjectionKind(std::int32_t kind);
    std::int32_t GetProjectionKind() const { return projectionKind_; }

private:
    void BuildStates();
    void EnterBlendIn(bool immediate = false);
    void EnterBlendOut();
    void EnterSnap();
    void EnterBlendInDone();
    void EnterBlendOutDone();
    void StepBlend();
    void StepZoomBack();
    void ResetToFlat();
    float BlendSeconds() const { return blendRate_ > 0.0f ? 1.0f / blendRate_ : 0.0f; }
    PerspectiveCameraRig* Rig() const;
    eng::Camera* RigCamera() const;
    eng::Transform* Pivot() const;

    // Built under this object on first need when none was given.
    mutable eng::Ref<PerspectiveCameraRig> rig_;
    eng::Ref<eng::Component> viewSource_;
    std::unique_ptr<StateMachine<std::int32_t>> viewMode_;
    std::unique_ptr<StateMachine<std::int32_t>> transition_;
    std::string targetKey_;
    std::string boundsKey_;
    std::int32_t targetSetting_ = 0;
    std::map<std::string, float> values_;
    std::vector<eng::Ref<FieldActor>> targets_;
    std::vector<eng::Ref<FieldActor>> collected_;
    std::int32_t markerState_ = 0;
    eng::Ref<FieldActor> player_;
    eng::Ref<FieldActor> focus_;
    eng::Ref<FieldActor> watched_;
    // The watched actor's own move handler, called before the camera's and put back when it is let go.
    std::function<void(FieldActor&)> watchedPrevious_;
    std::vector<float> targetSettings_;
    eng::Ref<FieldActor> marker_;
    TransportManager* area_ = nullptr;
    bool highlight_ = false;
    bool panelShown_ = false;
    float tiltRange_ = -40.0f;
    float tiltCorrection_ = 0.0f;
    float blendTime_ = 0.0f;
    float blendDirection_ = 0.0f;
    bool limitTilt_ = false;
    float blendRate_ = 1.0f;
    float blend_ = 0.0f;
    std::int32_t mainFrameOffset_ = 0;
    std::int32_t mainFrameCount_ = 0;
    float mainFrameTime_ = -1.0f;
    float fovAtFlat_ = kFlatFieldOfView;
    float fovAtFull_ = kTiltedFieldOfView;
    float altitudeAtFlat_ = 0.0f;
    float altitudeAtFull_ = 1.0f;
    FieldViewRules::BlendCurve blendCurve_;
    float pitch_ = 90.0f;
    float roll_ = 0.0f;
    float lift_ = 0.0f;
    float viewRoll_ = 0.0f;
    float zoomBlend_ = 0.0f;
    eng::Rect viewportPixels_{};
    std::int32_t projectionKind_ = 0;
    eng::Vector2 bankOffset_;
    float captureScale_ = 1.0f;
    float scale_ = 1.0f;
    float viewScale_ = 1.0f;
    float parameter_ = 0.0f;
    float mainAltitude_ = 0.0f;
    eng::Vector3 projectionOffset_;
    ProjectionSnapshot snapshot_;
    std::unique_ptr<PerspectiveBillboard> mainBillboard_;
    std::vector<std::shared_ptr<PerspectiveBillboard>> billboards_;
    struct SpriteEntry {
        IPerspectiveSprite* sprite;
        eng::Ref<FieldActor> actor;
    };
    std::vector<SpriteEntry> sprites_;
    eng::Texture* overlayA_ = nullptr;
    eng::Texture* overlayB_ = nullptr;
    eng::Vector2 skySize_;
    std::vector<AreaRecord> areaRecords_;
    std::map<std::string, AssetTriple> areaSprites_;
    std::map<std::string, eng::Ref<FieldEffectRenderActor>> backdrops_;
    std::map<std::string, FieldActorView*> views_;
    eng::Ref<FieldEffectRenderActor> currentBackdrop_;
    eng::Color colorFrom_{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color colorTo_{1.0f, 1.0f, 1.0f, 1.0f};
    struct RunningColorFade {
        ColorFadeSource source;
        float elapsed = 0.0f;
    };
    std::unique_ptr<RunningColorFade> colorFade_;
};

}  // namespace game
