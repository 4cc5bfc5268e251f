#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/FieldLoaderHost.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/events/MapLayerCues.h"
#include "game/field/events/MapTransferHandler.h"
#include "game/field/events/StoredLocationList.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/movement/WalkGuide.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapObjectInteractionView.h"
#include "game/field/render/TextureCapture.h"
#include "game/field/view/ActorOccupancyIndex.h"
#include "game/field/view/ConfigProvider.h"
#include "game/field/view/EncounterAreaSource.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapInfoSource.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldObjectView.h"
#include "game/field/view/FieldScriptRequests.h"
#include "game/field/view/MapLinkSource.h"
#include "game/field/view/MapObjectDirectory.h"
#include "game/field/view/PerspectiveState.h"
#include "game/field/view/RenderEffectContext.h"
#include "game/field/view/RenderEffectPlayer.h"
#include "game/field/view/ViewObjectDisplay.h"
#include "game/state/field/SavedFieldLocation.h"
#include "game/system/tasks/ITask.h"
#include "game/system/tasks/TaskRunner.h"

namespace eng {
class Texture2D;
}  // namespace eng

namespace game::actors {
class FieldTrigger;
}

namespace game {

class BackgroundColorController;
class CameraScript;
class FieldFilter;
class FieldFilterManager;
class LiftTravelSequencer;
class PerspectiveFieldCamera;
class ViewMotionTasks;
class AltitudeSequence;
class AreaAnimationMap;
class ConditionLookTable;
class EncounterChecker;
class EncounterMap;
class FieldControlHandler;
class MapGraphicsSteeringHud;
class FieldStepController;
class FieldObjectTouchHandler;
class DamageFloorHandler;
class MemberHookTable;
class ColorFlash;
class FieldStepHandler;
class FieldStepListener;
class FieldMapMarker;
class FieldCallbackObject;
class FieldActorView;
class ContactTriggerChecker;
class IFieldInputListener;
class IFieldKeyGuide;
class FieldEntity;
class FieldEventHost;
class FormationEntry;
struct FieldGraphic;
class FieldLocationState;
class OwnedCharacter;
class TimerManager;
class MasterRecord;
class FieldMoveManager;
class MapCameraRig;
class MapHistoryStack;
class MapLinkPoint;
class MapRecordIdLists;
class MapViewLayer;
class MapObjectLayerRenderer;
struct MapViewData;
class TalkTargetTracker;
class TransportEntry;
class TransportManager;
class TransportMapView;

// The central object of the field scene: it owns what lives on the visible map (the four map views, the
// player, the vehicles, the extra and party actors, the leader object, the field cameras' set-up and the
// camera rig, the move manager, the talk target tracker and the area animation map) and does every
// per-frame map operation; the field scene controller creates one when the scene is set up, calls it every
// frame and releases it when the scene ends. It answers movement's questions about the map and its objects
// (FieldMapServices, FieldObjectServices). A plain object; main thread only.
//
// A built map becomes the field in EnterMap: the group history and script scopes, the map views, cameras and
// camera rig, the objects handed to the move manager and the talk target tracker, then the player's place
// (an entrance of the load request, or saved coordinates). The scene controller's loading sequence runs its
// steps: the sound stop before a change, the map load and build, the map entered beside the music wait, the
// map HUD, the map's sound and the map's start event around the fade-in; the scene controller's tests use a
// double that loads nothing.
//
// It plays the map's roles for its neighbours: map queries and map context for the field event host (which
// it hands itself in Initialize) and the step and encounter users, and the event manager's script provider,
// object provider and map transfer handler (registered while it is initialised, cleared on release).
class FieldMapController : public FieldMapServices,
                           public FieldObjectServices,
                           public FieldMapQueries,
                           public FieldMapContext,
                           public FieldMapInfoSource,
                           public IEventScriptProvider,
                           public IEventObjectProvider,
                           public MapTransferHandler,
                           public EncounterAreaSource,
                           public FieldControlGate,
                           public InteractionGuard,
                           public IMapObjectInteractionView,
                           public FieldLoaderHost {
public:
    // A queued field request: begun when taken from the queue, updated every frame until it is done.
    using Request = TaskPtr;

    FieldMapController();
    ~FieldMapController() override;
    FieldMapController(const FieldMapController&) = delete;
    FieldMapController& operator=(const FieldMapController&) = delete;

    // --- set-up and release ---
    // May throw; the scene controller logs the error and goes on.
    virtual void Initialize(eng::GameObject* root, FieldEventHost* host,
                            std::shared_ptr<FieldMapBuilder> builder);
    // The four map views under the parent: the flat view h x min(64/27, aspect) wide and h high (h the height
    // of screen layer 1), the tilt view a square of twice the flat view's diagonal, the point view of size 0
    // and the fixed view of the constants' view size.
    virtual void CreateMapViews(eng::Transform* parent);
    // The player, the keyed actors, the vehicle, the riding vehicle, the extra actors, the party actors and
    // the leader object, all made by the map builder, then the condition looks bound to the keyed actors;
    // nothing without a builder that has a holder and its actor prefabs.
    virtual void CreateActors();
    // Its steps by themselves: the player (the builder's cursor actor), the party actors (one per slot) and
    // the leader object; each does nothing without the builder's holder and actor prefabs.
    void CreatePlayer();
    void CreatePartyActors();
    void CreateLeaderObject();
    // One actor per character row, keyed by the character's id (those not in the party show through them).
    void CreateKeyedActors();
    // The condition looks from the run's look pairs and the keyed actors.
    void BindConditionLooks();
    ConditionLookTable* GetConditionLooks() const { return conditionLooks_.get(); }
    virtual void Release();

    // --- every frame ---
    // The move manager's main step with the player.
    virtual void StepMovement();
    // Each mover's per-frame step with the player.
    virtual void UpdateMovers();
    // The talk target tracker's step.
    virtual void UpdateTriggers();
    // Each jump area of the map checks the player (FieldMapControllerJumpAreas.cpp).
    void UpdateJumpAreas();
    // The first armed trigger of the map that has latched is cleared and starts its field event by name
    // through the event host (parked until the player's step ends); one without an event name is only
    // cleared. The others keep their latch for a later frame.
    void PollTriggers();
    // The scroll animation, the camera rig's follow, the step listeners and the field requests.
    virtual void UpdateView();
    // Starts at most one waiting request, updates the running ones and completes those that finished.
    void UpdateRequests();
    void StartNextRequest();
    // Closes the text sequence this field started once it has finished.
    void UpdateTextSequence();
    void CloseTextSequence();

    // --- map entry ---
    // PrepareMapEntry, SetUpMap, FinishMapEntry, the party's graphics, then the map's sound (PlayMapSound);
    // always true (done in the frame).
    virtual bool EnterMap();
    // The group history, the map- or group-scoped script variables and the sound effect preset.
    void PrepareMapEntry();
    // The map's captions, views, cameras, camera rig, objects and movement, then the player's place.
    void SetUpMap();
    // The id list the overlay offers: the given one, or (none) list C of the map's id lists while the current
    // area is not of kind 1 (also while no area is current), else list B when the movement context holds a
    // boarded kind-9 object, else list A; stored as the user data's active id list.
    void SelectIdList(const std::vector<std::int32_t>* list);
    // The map's id lists after the extra-id rule, then the list of the field's state chosen again.
    void RefreshIdLists();
    // Before the overlay opens: the id list of the field's state goes to the user data.
    virtual void PublishOverlayData() { SelectIdList(nullptr); }
    MapRecordIdLists* GetMapIdLists() const { return mapIdLists_.get(); }
    // The map graphics shown or hidden by the current map's perspective flag; true (a step done at once).
    bool ShowMapHud();
    // Shows the vehicle while the saved location holds a ride (id above 0), else hides it; answers whether
    // it shows.
    bool ShowParkedVehicle();

    // --- map geometry (16 units a tile, the map centred on the origin, tile y downwards) ---
    std::int32_t GetMapWidth() const;
    std::int32_t GetMapHeight() const;
    eng::Vector2Int GetMapSize() const override;
    // Centred on the origin, y its top edge; size 0 on an axis that does not loop.
    eng::Rect GetLoopRect() const override;
    // x < W and y < H; no lower bound is tested.
    bool IsTileInMap(const eng::Vector2& tile) const;
    // Whether the control handlers must keep the actor from running; no rule of this field blocks it.
    bool IsRunBlocked() const { return false; }
    // A touch steering handler switched the display's forward window: onHudChanged is told (none: nothing).
    void NotifyHudChanged() {
        if (onHudChanged)
            onHudChanged();
    }
    std::function<void()> onHudChanged;
    // The field screen's two button guides (the decide guide and the map guide), handed over by the field
    // scene, whose objects outlive this controller; either may be null.
    void SetKeyGuides(IFieldKeyGuide* keyGuide, IFieldKeyGuide* mapKeyGuide) {
        keyGuide_ = keyGuide;
        mapKeyGuide_ = mapKeyGuide;
    }
    IFieldKeyGuide* GetKeyGuide() const { return keyGuide_; }
    IFieldKeyGuide* GetMapKeyGuide() const { return mapKeyGuide_; }
    // The take-off and landing sequence of a flying transport (updated first in UpdateView); active while
    // it is not idle. Its altitude is kept as the tilted view's main altitude.
    AltitudeSequence* GetAreaEffectDriver() const { return areaEffectDriver_.get(); }
    // The cameras' clear colour: each map's own from its entry on, updated with the view.
    BackgroundColorController* GetBackgroundColor() const { return backgroundColor_.get(); }
    bool IsAreaEffectActive() const;
    float GetMainAltitude() const { return mainAltitude_; }
    // The map history (its text form is the saved location's list state, put back on a return to saved
    // coordinates).
    MapHistoryStack* GetMapListState() const { return mapListState_.get(); }
    // 0 in view mode 0; otherwise the roll of the tilted view: the z Euler angle of camera 11's local
    // rotation, in degrees from 0 up to 360 (0 without the camera).
    float GetPerspectiveRoll() const;
    // The current map's perspective flag (its group is of kind 0); false without a builder or map.
    bool IsMapFlagSet() const;
    FieldEntity* GetCurrentMap() const;
    // The route grids of a walk from start to goal (tiles, z the floor): BuildPathGrid.
    std::vector<RouteGrid> GetRouteGrids(const eng::Vector3& start, const eng::Vector3& goal) const override {
        return BuildPathGrid(start, goal);
    }
    // The current map's cell flag grids, one per floor (layers 9 to 11; index layer - 9), W x H cells
    // repeated three times on a looping axis (FieldMapControllerRoutes.cpp): a blocked cell (IsCellBlocked)
    // is 0; an open one may be left in each straight direction whose neighbour is open, and diagonally only
    // when the diagonal cell and both straight cells beside it are open (no corner is cut). The walls are the
    // map's single collision part, so every floor has the same grid and no floor change is offered.
    std::vector<RouteGrid> GetFlagGrids() const;
    // The walk grid of each floor of the current map (index layer - 9), W x H cells with the map's own
    // copy of a looping axis: the combined cell flags, else GetFlagGrids. The tile names the place asked
    // about; every floor's whole grid is given. Empty without a map.
    std::vector<RouteGrid> GetFloorGrids(const eng::Vector3& tile) const;
    // The current map's own route grids, from its route part (one layer per floor, named after the map
    // layer; a floor without a layer has no floor), repeated as GetFlagGrids repeats; none for a map without
    // a route part.
    std::optional<std::vector<RouteGrid>> GetRoutePartGrids() const;
    // GetFlagGrids for a walk to the goal (tiles; wrapped into the map on a looping axis and written back):
    // when the goal's zone is one the current transport uses and the area rules name it (AreaRules::
    // BlocksGoal), the goal's cell on the player's floor gets all eight direction bits (255) in every copy.
    std::vector<RouteGrid> BuildBlockGrids(eng::Vector3& goal) const;
    // BuildBlockGrids of the goal with the effects of the map's objects (CellFlagUtil::ApplyEntities over
    // the start and the goal): closed doors and gates, stairs, standing characters.
    std::vector<RouteGrid> BuildPathGrid(const eng::Vector3& start, const eng::Vector3& goal) const;
    // Whether the actor's queued path runs over a cell it cannot pass (a 0 of the path grids of its first
    // and final tiles, on the floor of each point's height); false without a queued path. A point off the
    // grids is an IndexOutOfRangeException naming it.
    bool PathCrossesOpenCell(const FieldActor& actor) const;
    // The map's walls: a tile off the map on an axis that does not loop, or whose collision cell is not 0
    // (the cells are the map area's, so tile (x, y) is cell (x, y)). Before the cell table is stored, or
    // with no map, only the edges block.
    bool IsTileBlocked(const eng::Vector3& position) const override;
    // The same for tile numbers (wrapped on a looping axis); false without a map.
    bool IsCellBlocked(std::int32_t x, std::int32_t y) const;
    // The player's steps ask this before they start: a step onto a blocked tile is refused (the player turns
    // to face it and stays).
    bool IsStepAllowed(const FieldActor& actor, const eng::Vector3& target) const;

    // --- movement's questions about the objects ---
    FieldActor* FindBlockingObject(const FieldActor& actor) const override;
    eng::Component* FindObjectById(std::int32_t id) const override;
    FieldActor* GetPlayerObject() const override { return GetPlayer(); }

    // --- queries ---
    // In a tilted view a running camera transition; otherwise the player's own wait (FieldActor::IsBusy);
    // a step under way is not business.
    virtual bool IsBusy() const;
    // Whether a tilted view (mode 1 or 2) is shown.
    bool IsPerspective() const { return viewMode_ != 0; }
    // Whether the perspective camera is in a running transition (FieldMapControllerPerspective.cpp).
    bool IsCameraMoving() const;
    // Writes the message to the program's log at the general level.
    static void Log(std::string_view message);
    virtual bool IsSequenceActive() const { return false; }
    // The current map's perspective flag.
    virtual bool IsLinkedValueZero() const { return IsMapFlagSet(); }
    // The per-frame offer while the player stands still: the touched object's event, else the current
    // area's actions (one runs at once, two open the paired choice); false without a current area.
    virtual bool TryInteract();
    // Whether the view mode is the given one (0 flat, 1 tilted, 2 tilted and zoomed).
    virtual bool IsViewMode(std::int32_t mode) const { return viewMode_ == mode; }
    // The arrival kind of the entered map (0 to 6; it chooses the banner) and the area's text.
    virtual std::int32_t GetArrivalKind() const { return 0; }
    virtual std::string GetAreaText() const { return std::string(); }

    // --- field activity ---
    virtual void ResetView(bool /*immediate*/) {}
    virtual void ReleaseCameraEvent() {}
    // Stops a player that faces somewhere: no move direction and the motion speed of standing.
    virtual void StopPlayer();
    virtual void HaltPlayer() {}
    // The movers pause, the player's companion renderer goes off and every control handler stops; answers
    // the number of control handlers (FieldMapControllerActors.cpp).
    virtual std::int32_t StopFieldActivity();
    // The movers resume and the companion renderer is on again; while the perspective camera is in a
    // transition, its re-enabling waits in the pending handle for the next area change.
    virtual void ResumeFieldActivity();
    // The player's companion renderer on (nothing without one).
    void EnablePlayerExtraRenderer();
    // Whether a re-enabling of the companion renderer waits for the next area change.
    bool HasPendingHandle() const { return static_cast<bool>(pendingHandle_); }
    virtual void RegisterWalkingServices() {}
    virtual void SetStationaryMusic(bool /*stationary*/) {}
    // The field's music settling after an arrival or a return is named, not described: nothing changes.
    void SettleMusic() {}
    // The object group registry's second signal, then the release of the layer material sets.
    virtual void NotifyAndReleaseLayers();
    // Writes the live field into the saved field location (FieldMapControllerLocation.cpp): the current map
    // (0 without one), the player's tile (x, y) with its world z and facing bits, the ride's place while its
    // vehicle stands (else no ride), the current area (1 without one), the encounter counters, the view mode
    // (the zoomed view saved as 0), the map history, the encounter pool's flags and key, the kept placed
    // objects, the followers cleared and the extra actors' places written, the completed object ids,
    // entrance -1, then the transports' places into the user data.
    virtual void StoreLocationState();
    // An actor's saved place: its tile on the current map with its world z, and its facing bits.
    FieldPositionRecord SavedPlaceOf(const FieldActor& actor) const;
    // While the extra actors' field option is on: each live extra actor a script has placed, its world
    // position and facing bits into its saved slot, with the map id.
    void StoreExtraActorPositions(FieldLocationState& state, std::int32_t mapId) const;
    // The completed object ids become the saved ones; unless the object state is kept they are forgotten
    // first (none saved).
    void StoreDoneObjectIds(FieldLocationState& state);
    // The transports' places and maps written into the user data's field object states.
    void StoreAreaObjects();
    bool StoreAreaObjectsStep() {
        StoreAreaObjects();
        return true;
    }
    // The user data's field object states applied to the transports (mode 0 places their actors, any other
    // keeps them where they are), then the current map becomes theirs.
    void RestoreAreaObjects(std::int32_t mode);
    // Every keyed actor to the parking place (30000, 1000, -1000) on engine layer 0; run when a saved game
    // is applied.
    void ParkKeyedActors();
    // The field options of the hub's field hook (off without a provider): whether the map objects' state is
    // kept across a save (placed objects and completed ids), and whether the extra actors are shown and
    // their places kept.
    static bool IsObjectStateKept();
    static bool AreExtraActorsKept();

    // --- the loading sequence's steps and routines (tasks) ---
    virtual TaskPtr MapPreparationStep();
    virtual TaskPtr TransitionStartStep();
    virtual TaskPtr MapLoadStep();
    virtual TaskPtr ObjectPlacementRoutine(bool alternateBuilder);
    virtual TaskPtr ActorBuildStep();
    virtual TaskPtr ActorStartRoutine();
    virtual TaskPtr EffectLoadRoutine();
    virtual TaskPtr EffectFinishingStep();
    virtual TaskPtr MapShowStep();
    virtual TaskPtr ActorShowRoutine(bool noRequest);
    // Fades the map in while running the sequence.
    virtual TaskPtr FadeInRoutine(std::shared_ptr<TaskRunner> sequence);
    // Runs the script (when it fires) and the runner (when given).
    virtual TaskPtr TransitionRoutine(std::shared_ptr<TaskRunner> runner,
                                      std::optional<std::string> scriptName);

    // --- capture (FieldMapControllerCapture.cpp) ---
    // May change the view width, the view height and the orthographic size of a capture; it is given the
    // base view height and the clamped aspect first.
    using CaptureSizeAdjuster = std::function<void(float baseHeight, float aspect, float& width,
                                                   float& height, float& orthographicSize)>;
    // The widest aspect a capture uses (64:27).
    static constexpr float kWidestCaptureAspect = 2.3703704f;
    // The selected screen layout's aspect, at most the widest capture aspect.
    static float GetCaptureAspect();
    // The visible map rendered once into a new render texture the caller owns (destroy it when done), at
    // the scale: the flat view through capture camera 12 (view mode 0), the perspective views through
    // camera 10 (modes 1 and 2); none in any other view mode.
    virtual eng::RenderTexture* CaptureMap(float scale, std::int32_t cullingMask, std::int32_t loopKind,
                                           bool keepCentre, const CaptureSizeAdjuster& adjuster = nullptr);
    // The flat view: the view of camera 00 (twice its orthographic size high, the clamped aspect wide, as
    // the adjuster leaves them) widened by the scale around the follow target plus the scroll offset. A mask
    // above 0 replaces camera 12's culling mask for the rendering; a loop kind of 0 or more the flat view's
    // loop flags. An odd pixel width moves camera 12 by +0.5 in x and an odd height by -0.5 in y; without
    // keepCentre its x also moves by the view's horizontal offset (the screen manager's share of the view
    // width). Every camera setting, the active render texture, the view's area and its loop flags (the
    // current map's) are put back. Without camera 12 or camera 00 a NullReferenceException naming it.
    eng::RenderTexture* CaptureFlatMap(float scale, std::int32_t cullingMask, std::int32_t loopKind,
                                       bool keepCentre, const CaptureSizeAdjuster& adjuster = nullptr);
    // Where the flat capture camera stands while it renders a texture of the size: +0.5 in x for an odd
    // width, -0.5 in y for an odd height, moved on in x by the centre offset (0 for a centred capture).
    static eng::Vector2 CaptureShift(std::int32_t pixelsWide, std::int32_t pixelsHigh, float centreOffset);
    // The perspective views: camera 11's view widened by the scale, rendered by camera 10; the adjuster is
    // not used. Without camera 10 or 11 a NullReferenceException naming it.
    eng::RenderTexture* CapturePerspectiveMap(float scale, const CaptureSizeAdjuster& adjuster = nullptr);
    // The field's still image: CaptureMap (no mask, loop flags kept, not centred) copied into the image the
    // field capture keeps, with the two capture overlays hidden meanwhile when asked; none while the field
    // capture holds another controller or the view mode renders nothing.
    eng::Texture2D* CaptureFieldImage(float scale, bool hideOverlays,
                                      const CaptureSizeAdjuster& adjuster = nullptr);
    // The two overlay objects a still image leaves out when asked (the tap's destination marker and route
    // line); empty until something places them.
    std::array<eng::Ref<eng::GameObject>, 2> captureOverlays;

    // --- held references ---
    const std::shared_ptr<MapLoadRequest>& GetLoadRequest() const { return loadRequest_; }
    void SetLoadRequest(std::shared_ptr<MapLoadRequest> request) { loadRequest_ = std::move(request); }
    const std::shared_ptr<FieldMapBuilder>& GetBuilder() const { return builder_; }
    void SetBuilder(std::shared_ptr<FieldMapBuilder> builder) { builder_ = std::move(builder); }
    FieldActor* GetPlayer() const override { return player_.get(); }
    void SetPlayer(FieldActor* player) { player_ = player; }
    FieldEventHost* GetHost() const { return host_; }
    eng::Transform* GetRootTransform() const { return rootTransform_.get(); }
    eng::Transform* GetViewParent() const { return viewParent_.get(); }

    // --- parts and state ---
    FieldMoveManager* GetMoveManager() const { return moveController_.get(); }
    TalkTargetTracker* GetTalkTracker() const { return directionMover_.get(); }
    AreaAnimationMap* GetTileMarkers() const { return tileMarkers_.get(); }
    MapCameraRig* GetCameraFollow() const { return cameraFollow_.get(); }
    MapViewLayer* GetFlatMapView() const { return flatMapView_.get(); }
    MapViewLayer* GetTiltMapView() const { return tiltMapView_.get(); }
    MapViewLayer* GetPointMapView() const { return pointMapView_.get(); }
    MapViewLayer* GetFixedMapView() const { return fixedMapView_.get(); }
    FieldActor* GetVehicle() const { return vehicle_.get(); }
    FieldActor* GetRidingVehicle() const { return ridingVehicle_.get(); }
    const std::vector<eng::Ref<FieldActor>>& GetExtraActors() const { return extraActors_; }
    const std::vector<eng::Ref<FieldActor>>& GetPartyActors() const { return partyActors_; }
    // The objects placed by scripts; each is put at the origin, hidden, on every map entry.
    std::vector<eng::Ref<FieldActor>>& PlacedObjects() { return placedObjects_; }
    const std::vector<eng::Ref<eng::Component>>& GetMapObjects() const { return mapObjects_; }
    std::int32_t GetCurrentMapKey() const { return currentMapKey_; }
    const std::vector<std::int32_t>& GetMapKeySet() const { return mapKeySet_; }
    const std::string& GetEntranceCaptionKey() const { return entranceCaptionKey_; }
    std::int32_t GetEntranceKind() const { return entranceKind_; }
    std::int32_t GetViewMode() const { return viewMode_; }
    const eng::Vector2& GetScrollPosition() const { return scrollPosition_; }
    // The view's scroll offset. With a duration above 0 a scroll starts from the current offset towards
    // the offset plus the given one (ScrollBy) or the target (ScrollTo), wrapped into a looping map, along
    // the curve (the first component of its value is the interpolation factor; linear when none), and the
    // frame's UpdateView moves the offset; otherwise the offset moves there at once and a running scroll
    // keeps its values.
    void ScrollBy(const eng::Vector2& offset, float duration,
                  std::function<eng::Vector2(float)> curve = nullptr);
    void ScrollTo(const eng::Vector2& target, float duration,
                  std::function<eng::Vector2(float)> curve = nullptr);
    // The offset back to (0, 0); a running scroll goes on and overwrites it on its next step.
    void ResetScroll() { scrollPosition_ = eng::Vector2{}; }
    // The scroll's step of the frame alone: the new x of the offset, or 0 when no scroll runs.
    float StepScroll();
    // The camera rig follows its target plus the offset at once.
    void ApplyScrollToCamera();
    // The default easing of a scroll: linear.
    static eng::Vector2 LinearScrollCurve(float t) { return eng::Vector2{t, t}; }

    // The screen layer the tilted view draws into (by camera 11).
    static constexpr std::int32_t kTiltedScreenLayer = 4;
    // --- the tilted view's camera (nothing, or 0, without it unless said) ---
    // Tracked targets of the perspective camera; a dead actor is an ArgumentException.
    void AddCameraTarget(FieldActor* actor);
    void RemoveCameraTarget(FieldActor* actor);
    // The two ends between which the tilt interpolates, and the tilt (0 flat to 1 full: the pitch and the
    // field of view, 35 to 60 degrees, follow it).
    void SetTiltRange(float low, float high);
    void SetTilt(float t);
    // (field of view - 35) / 25; with clamp the field of view is first held within 35 to 60.
    float GetTilt(bool clamp) const;
    // The pivot's height for the zoom, and the tilted layer (4, camera 11) scaled for it (1 without the
    // camera); the view is clamped once the layer has its texture.
    void ApplyZoom(float x);
    float GetPivotHeight() const;
    // The sway and the roll need the camera: without it a NullReferenceException naming the operation.
    void SetPitchSway(float x);
    void SetPerspectiveRoll(float angle);
    // Camera 11 placed around the scroll offset turned by the angle.
    void SetBankSway(float angle);
    void SelectTiltFrame(std::int32_t value);
    // The angle the tilt set-up gives (the main billboard's altitude).
    float GetCameraAngle() const;
    // The z Euler angle of camera 11's local rotation in degrees, in every view mode.
    float GetCamera11Roll() const;

    // --- the tilted view's timed motions (without the rig a NullReferenceException naming the operation) ---
    void StartCameraTweens();
    // The climb to a value over the seconds, or from one value to another.
    void QueueCameraTweenA(float seconds, float to);
    void QueueCameraTweenB(float seconds, float from, float to);
    // The heading turned by a delta, or from a value by a delta.
    void QueueCameraTweenC(float seconds, float delta);
    void QueueCameraTweenD(float seconds, float from, float delta);
    // A timed step of the followed actor in a direction turned by the heading.
    void QueueCameraWait(float seconds, const eng::Vector2& direction, std::int32_t speedKind);
    // The third view value to a value, or from one value to another.
    void QueueCameraTweenE(float seconds, float to);
    void QueueCameraTweenF(float seconds, float from, float to);
    // The followed actor plays the motion at (column + 1, row + 1) of the rig's direction motion table when
    // its visual has that motion; false when it has not or outside the table (the rig is required).
    bool PlayCameraMotion(float column, float row);

    // --- the map views (FieldMapControllerMapViews.cpp): the flat, tilted and fixed views that exist ---
    // Entry `index` of each view's entry list gets the two values, or the position (x, y, 0).
    void SetMapEntryValues(std::int32_t index, std::int32_t a, std::int32_t b);
    void SetMapEntryOffset(std::int32_t index, std::int32_t x, std::int32_t y);
    void PassToMapViews(const eng::Vector2& vector, float value);
    // The shown view's (tilted when the view mode is not 0, else flat) width and height limits; 0 without it.
    std::int32_t GetShownViewWidthLimit() const;
    std::int32_t GetShownViewHeightLimit() const;
    // The view object with the id on the flat and then the tilted view gets the values; a view without
    // that object is an InvalidOperationException naming the view and the id (the flat view's values are
    // set by then).
    void SetViewObjectValueA(std::int32_t id, std::int32_t value, float amount);
    void SetViewObjectValueB(std::int32_t id, std::int32_t value, float amount);
    // The state's three integers are a, b and the flag (1 or 0).
    void SetViewObjectState(std::int32_t id, std::int32_t a, std::int32_t b, bool flag);
    // The motion's callback runs on each view once its motion ends (the least views end it at once); the
    // plain motion's value is 0.
    void SetViewObjectMotion(std::int32_t id, float x, float y, const std::function<void()>& done);
    void SetViewObjectMotionEx(std::int32_t id, float x, float y, std::int32_t value,
                               const std::function<void()>& done);

    // --- the field timer, the scripts' character data and small accessors
    //     (FieldMapControllerScriptAccessors.cpp) ---
    // The timer manager's one main countdown replaced (the previous one goes), with its elapsed seconds set
    // (StartFieldTimerAt); restarted from 0; stopped, the field event host told.
    void StartFieldTimer(float seconds, std::vector<std::int32_t> contexts,
                         std::optional<std::vector<std::string>> texts, std::int32_t value);
    void StartFieldTimerAt(float seconds, float elapsed, std::vector<std::int32_t> contexts,
                           std::optional<std::vector<std::string>> texts, std::int32_t value);
    TimerManager& RestartFieldTimer();
    void StopFieldTimer();
    // The condition row of the id given to the first owned character with the character id unless it has
    // it; null when the condition table has no such row or there is no such character.
    OwnedCharacter* AddCharacterCondition(std::int32_t characterId, std::int32_t conditionId);
    // The character's current hit points changed by the amount: raised for an amount of 0 or more, else
    // lowered, to 1 at least unless mayKnockOut (the checked form) lets it reach 0.
    OwnedCharacter* ChangeCharacterHp(std::int32_t characterId, std::int32_t amount);
    OwnedCharacter* ChangeCharacterHpChecked(std::int32_t characterId, std::int32_t amount, bool mayKnockOut);
    // The scene controller's sixth callback with the object, when it is set.
    std::function<void(eng::Object*)> onSceneF;
    void NotifySceneF(eng::Object* object) const {
        if (onSceneF)
            onSceneF(object);
    }
    // Whether the vehicle the location state says the party rides is moving; false without a ride or a
    // vehicle.
    bool IsVehicleMoving() const;
    // The current map's first-channel sound id; 0 without a map or an id.
    std::int32_t GetMapFirstChannelSoundId() const;
    // The field HUD's fourth window refreshed; false without the HUD.
    bool RefreshHudWindow();
    // Every animated tile of the current map's tile layers whose tile id is the id shows the frame at the
    // value in milliseconds into its animation (0 or less: it follows the map's clock again); then the HUD's
    // map window takes the field map again and its markers move. Answers how many tiles took the value
    // (0 without a map or such a tile; the HUD is refreshed all the same).
    std::size_t SetTileAnimationValue(std::int32_t id, std::int32_t value);
    // The area object of the area state's current area (none without a current area).
    FieldActor* GetCurrentAreaObject() const;
    // Objects called with the player every frame, after the camera rig.
    std::vector<std::function<void(FieldActor*)>>& StepListeners() { return stepListeners_; }
    const std::vector<Request>& GetActiveRequests() const { return activeRequests_; }
    bool IsInputLocked() const { return inputLocked_; }
    bool IsStepLocked() const { return stepLocked_; }

    // --- script ids and the roles of the map (FieldMapControllerRoles.cpp) ---
    // The actor of a script id: 0 the leader object; -1010 the leader's look (ResolveScriptId, then looked
    // up again; an answer of -1010 again is the leader slot's party actor); -1020 the riding vehicle while
    // the saved location holds a ride (else a map object of that id); -1030 to -1032 the extra actors; -1001
    // to -1029 the party actor of a present-member index (-1001 - n); -1 to -1000 a character by id (its
    // party actor when it is in the party, else its keyed actor); above 0 the first map object of that id.
    // Null otherwise (an id below -1032 is written to the debug log).
    FieldActor* FindActor(std::int32_t id) const;
    // -1010 resolved to the keyed actor that shows the leader character (at the leader slot) in its
    // condition's look (its id negated), when there is one, else to the id the running event gives the
    // leader (-1010 itself without an event manager); any other id unchanged.
    std::int32_t ResolveScriptId(std::int32_t id) const;
    // The party actor of the n-th present member: the formation's slots in the shared slot order, counting
    // only those that hold a member; null when there is no such member or actor.
    FieldActor* GetPartyActor(std::int32_t presentIndex) const;
    // The present-member index of a character by the id its formation entry holds; -1 when it is not in the
    // party.
    std::int32_t GetPresentIndexOfCharacter(std::int32_t characterId) const;
    FieldActor* GetExtraActor(std::int32_t index) const;
    // The party actor of the first present member (GetPartyActor(0)).
    FieldActor* GetFirstPartyActor() const { return GetPartyActor(0); }
    // The party actor of the party's character with the instance id: the actor of the formation slot that
    // holds it; null when the user data has no such character or no slot holds it.
    FieldActor* GetPartyActorOfCharacter(std::int32_t characterId) const;
    // The formation's entries in the shared slot order (slot order without one); an order value past the
    // entries gives an empty element.
    std::vector<std::shared_ptr<FormationEntry>> GetPartyInSlotOrder() const;

    // --- the vehicle (FieldMapControllerVehicle.cpp) ---
    // Boards the vehicle of the id with its second value: the saved location's ride record set, the parked
    // vehicle among the map objects (once, however often it is boarded), shown by the ride, its view
    // registered with the object groups when it is not yet, the parked and the riding vehicle placed on the
    // leader's party actor, the parked one moved by the move manager, the view objects rebuilt; then the
    // parked vehicle hidden and the riding one shown.
    void BoardVehicle(std::int32_t id, std::int32_t value);
    // While the parked vehicle is among the map objects: the ride record cleared, the vehicle taken out of
    // the map objects, the move manager and the object groups. Then the parked vehicle shown by the ride,
    // the view objects rebuilt and the riding vehicle hidden.
    void RemoveVehicle();
    // The riding vehicle plays a motion from its start: the parked vehicle's own (useOwn), else the graphic
    // the vehicle's transport row (by the ride's id) names; false without a ride. A ride id without a
    // transport row is a KeyNotFoundException naming it.
    bool PlayVehicleMotion(bool useOwn);
    // The parked vehicle while the saved location holds a ride with an id above 0; null otherwise.
    FieldActor* GetParkedVehicle() const;

    // --- encounter queries and the map's switches (FieldMapControllerSwitches.cpp) ---
    // The encounter entry of the tile; none without an encounter map, for a tile without an entry, or inside
    // a no-encounter zone.
    std::optional<EncounterAreaEntry> GetEncounterAtTile(const eng::Vector3& tile) const;
    // The same for a world position (wrapped into the loop rectangle) and for a component's position (the
    // int of the second form is not read).
    std::optional<EncounterAreaEntry> GetEncounterAtPosition(const eng::Vector3& position) const;
    std::optional<EncounterAreaEntry> GetEncounterAtObject(const eng::Component& object) const;
    std::optional<EncounterAreaEntry> GetEncounterAtObject(const eng::Component& object, std::int32_t) const {
        return GetEncounterAtObject(object);
    }
    // The object groups applied again, then the flat, tilted and fixed views' drawing data refreshed (each
    // when present); ResetObjectGroups empties the object groups.
    void RefreshObjectGroups();
    void ResetObjectGroups();
    // The current map's object layers shown or hidden (the builder's; nothing without one).
    void SetMapLayersActive(bool active);
    // The layer entry of the index on the flat, tilted and fixed views (each when present).
    void SetMapViewFrame(std::int32_t index, bool flag);
    // The tile state on the flat and tilted views, its first three values on the fixed view.
    void SetMapViewTiles(std::int32_t value, bool flag, std::int32_t second, std::int32_t third);
    // The flat view's answer to the query (0 without the view).
    std::int32_t QueryFlatMapView(std::int32_t a, std::int32_t b, std::int32_t c) const;
    // The first talk target actor that is a live field actor gets its renderer switched on or off.
    void SetMoverRenderer(bool enabled);
    // The camera rig's two offsets (rounded) and its horizontal lock; nothing without the rig.
    void SetFollowOffsets(float a, float b);
    void SetFollowLock(bool locked);
    // The value the talk target tracker keeps for the scripts.
    void SetMoverValue(std::int32_t value);
    // A map event the field does not act on.
    void OnMapEvent() {}
    // The keyed actors by their row key.
    const std::map<std::int32_t, eng::Ref<FieldActor>>& GetKeyedActors() const { return actorsByKey_; }
    std::map<std::int32_t, eng::Ref<FieldActor>>& KeyedActors() { return actorsByKey_; }
    // The text of the current map's text entry of that name; none without a map or such an entry.
    std::optional<std::string> GetMapText(const std::string& name) const;
    // The current area's record, set by the area's owner; null while no area is current.
    void SetMapStateRecord(std::shared_ptr<MapStateRecord> record) { mapState_ = std::move(record); }
    // The value the running event set (none when cleared) and whether the event host parked a request.
    const std::optional<std::int32_t>& GetEventValue() const { return eventValue_; }
    bool HasDeferredRequest() const { return deferredRequest_ != nullptr; }

    // FieldMapQueries
    eng::Vector2 WorldToCell(const eng::Vector3& world) const override;
    eng::Vector3 CellToWorld(const eng::Vector2& cell) const override;
    void OnObjectTouched(eng::Component* /*object*/) override {}
    void OnTargetTouched(std::int32_t /*targetId*/) override {}
    void OnSpecialAreaChanged() override {}
    void OnAreaMusicMismatch() override {}
    void SetEventValue(std::optional<std::int32_t> value) override { eventValue_ = value; }
    // An ended event may have set or cleared the flag of a gate on this map: the gates follow at once.
    void OnEventEnded() override { RefreshFlagGates(); }
    void OnEventResult(bool /*success*/, std::int32_t /*resultType*/) override {}
    void OnPositionAction() override {}
    std::optional<std::string> GetScriptText(const std::string& eventName) override;
    // The object scripts place and walk their actors on this map.
    const FieldMapServices* GetMapServices() const override { return this; }
    // Parks the callback until the player's step ends (the latest replaces an earlier one); false, running
    // nothing, while the player is not stepping.
    bool DeferUntilStepEnd(std::function<void()> callback) override;
    std::int32_t GetDefaultTransitionId() const override { return kDefaultTransitionId; }
    // The map-list hand-over of the link used (ApplyMapListEntry with the value 0).
    void OnMapLinkUsed(std::int32_t targetMapId, const std::string& key) override;
    // The map rendered into a texture (CaptureMap at scale 1, the capture camera's own mask, unless the
    // adjuster changes them).
    eng::Texture* CaptureTransitionTexture(float factor, bool entryFlag,
                                           const CaptureAdjuster& adjuster) override;

    // FieldMapContext (the const GetObject; the event manager's GetObject below gives the game object)
    eng::Component* GetObject(std::int32_t id) const override;
    void NotifyInteraction(FieldActor* /*actor*/) override {}
    // The talk tracker's forced target given the value and dropped (FieldMapControllerInteractions.cpp).
    void ResetInteraction(std::int32_t value) override;
    const MapStateRecord* GetMapStateRecord() const override { return mapState_.get(); }
    eng::GameObject* GetSceneObject(std::int32_t number) const override;
    FieldActor* GetAreaObject(std::int32_t id) const override;
    void ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) override;
    void ApplyMemberLoss(std::int32_t memberId, std::int32_t amount, bool mayKnockOut) override;
    void ApplyMemberValue(std::int32_t memberId, std::int32_t amount) override;

    // IEventScriptProvider
    bool IsPrefixFlagSet() const override { return false; }
    // The layer cues (FieldMapControllerLayerCues.cpp): kept as set, a layer outside 0 to 3 an
    // IndexOutOfRangeException naming it; a fade callback runs at once.
    void SetLayerOffset(std::int32_t layer, float x, float y) override;
    void SetLayerScrollSpeed(std::int32_t layer, float x, float y) override;
    void ShowMapLayer(std::int32_t number, std::int32_t kind, float seconds) override;
    void HideMapLayer(std::int32_t number, std::int32_t kind, float seconds) override;
    void FadeMapLayer(std::int32_t number, float target, float seconds,
                      const std::function<void()>& done) override;
    void SetLayerTextureScroll(std::int32_t number, std::int32_t kind, bool enabled, float speedX,
                               float speedY) override;
    bool TweenPlaneScale(std::int32_t layerIndex, std::optional<float> from, float to,
                         float seconds) override;
    void ApplyEffectStep(const std::string& step, float first, float second, float fadeSeconds,
                         const std::function<void()>& done) override;
    void SetEffectValue(float value) override;
    void SetTriggerValue(std::optional<std::int32_t> value) override;
    // The view actions of the scene commands: the map view keeps the last one run ('A' to 'C', 0 for none).
    void RunViewActionA() override { lastViewAction_ = 'A'; }
    void RunViewActionB() override { lastViewAction_ = 'B'; }
    void RunViewActionC() override { lastViewAction_ = 'C'; }
    char GetLastViewAction() const { return lastViewAction_; }
    // The named state a script gave the map view last (the group toggles'); kept, with no look of its own.
    void SetNamedState(const std::string& name) override { namedState_ = name; }
    const std::string& GetNamedState() const { return namedState_; }
    // The event placed on the player's tile: the `eventIdA` (above 0) of the first shown map object standing
    // on the tile the player stands on; false with no player or no such object.
    bool TryGetEventIdAtPlayer(std::int32_t& id) override;
    // The character the map's load is about (FieldLoaderHost): kept as the load hands it over; 0 for none.
    std::int32_t GetCharacterId() const override { return loaderCharacterId_; }
    void SetLoaderCharacterId(std::int32_t instanceId) { loaderCharacterId_ = instanceId; }
    const MapLayerCues& GetLayerCues() const { return layerCues_; }

    // IEventObjectProvider
    eng::GameObject* GetObject(std::int32_t id) override;
    eng::GameObject* GetPlayerObject() override;
    std::int32_t ResolveObjectId(std::int32_t id) override { return ResolveScriptId(id); }
    std::int32_t GetPartyObjectId(std::int32_t characterNumber) override;
    void Show(std::int32_t id, float seconds) override;
    void Hide(std::int32_t id, float seconds) override;
    void RefreshDrawOrder(eng::GameObject& object) override;
    void TakePlaceOf(std::int32_t targetId, std::int32_t sourceId) override;
    void BindToPlayer(std::int32_t id) override;
    // The split party's groups (FieldMapControllerSplitParty.cpp): a proxy is placed facing the direction
    // flags, on the layer of its position's depth (or, keeping depth, the one it stands on); a tile's place
    // is its world position; the view snap and the selected character are kept as the scripts last set
    // them; the two actor refreshes sort the actor again by its layer.
    void PlaceProxy(std::int32_t id, const eng::Vector3& position, std::int32_t direction,
                    bool keepDepth) override;
    eng::Vector3 TileToPosition(std::int32_t x, std::int32_t y) override;
    void SnapViewTo(const eng::Vector3& position) override { snappedView_ = position; }
    void RefreshActorA(eng::GameObject& actor) override { RefreshDrawOrder(actor); }
    void RefreshActorB(eng::GameObject& actor) override { RefreshDrawOrder(actor); }
    std::int32_t GetSelectedCharacterNumber() override { return selectedCharacterNumber_; }
    void SetSelectedCharacterNumber(std::int32_t number) { selectedCharacterNumber_ = number; }
    const std::optional<eng::Vector3>& GetSnappedView() const { return snappedView_; }

    // --- the party, the map transfer and the field object event commands (FieldMapControllerTransfers.cpp)
    // The party changed: the party's actors (and the player, vehicle and extra actors) show it again.
    void RefreshParty(bool force) override;
    std::int32_t GetPartyRefreshCount() const { return partyRefreshCount_; }
    // The player's actor.
    eng::GameObject* GetDefaultObject() override { return GetPlayerObject(); }
    // The stored locations: kept for the scripts; nothing on the field fills them yet.
    StoredLocationList* GetStoredLocations() override { return &storedLocations_; }
    // The current map (its key) with the load request's entrance; no arrival value.
    CurrentFieldLocation GetCurrentLocation() override;
    // The mode is kept as set (0 or 2); nothing on the field reads it yet.
    void SetFieldMode(std::int32_t mode) override { fieldMode_ = mode; }
    std::int32_t GetFieldMode() const { return fieldMode_; }
    // The object is kept as the one whose event a script began; no object event runs, so it is never
    // active.
    void BeginObjectEvent(eng::GameObject* object, bool flagA, bool flagB) override;
    eng::GameObject* GetObjectEventTarget() const { return objectEventTarget_.get(); }
    // The transfers become the field event host's map change (the map is not ready again until the next one
    // is entered): by the request as made; to a map record at a cell (the position's tile, facing 8); to a
    // map record at the arrival value's entrance. Without a host, a log line and no change.
    void RequestTransfer(const MapLoadRequest& request, bool flagA, bool flagB) override;
    void RequestTransferToPosition(const LocationRecord& record, const eng::Vector2& cell,
                                   bool flag) override;
    void RequestTransferToLocation(const LocationRecord& record, bool flagA, std::int32_t value,
                                   std::int32_t extra, bool flagB) override;
    // --- the popup, object-script, timed-effect, field-object and camera-step commands
    // (FieldMapControllerScriptRequests.cpp) ---
    // The event commands' default object is the player's actor. An object is placed on a cell at the
    // cell's world position on the layer it stands on; a world position's cell is its tile. What the field
    // has no feature of its own for yet is kept as asked (GetScriptRequests); the camera steps queue there
    // and, once run, play the camera scripts registered for their quantity (0 to 2).
    eng::Vector3 ConvertScriptTile(const eng::Vector3& world) override { return WorldToTile(world); }
    void PlaceObjectAtCell(eng::GameObject& object, std::int32_t x, std::int32_t y) override;
    void StartNamedOperation(const std::string& name) override;
    void SetPopupOffset(float x, float y) override;
    void SetFieldControl(bool enabled) override;
    void SetControlA(bool enabled) override;
    void SetControlB(bool enabled) override;
    void SetObjectValue(std::int32_t id, std::int32_t key, bool flag) override;
    void SetTargetSingle(std::int32_t value) override;
    void SetTargetPair(std::int32_t value, std::int32_t mode) override;
    void ApplyFieldSetting(std::int32_t setting) override;
    void ClearFieldSetting() override;
    void FieldActionA() override;
    void FieldActionB() override;
    // The map object actions of the scripts (FieldMapControllerObjectActions.cpp): handed to the event host's
    // move sequencer; the sequencer's end, which leaves the field walking, puts it back in the event state.
    bool PlayMapAction(std::int32_t kind) override;
    // The player's script id (-1010) brings the walking player (GetPlayer), any other id FindActor's actor.
    static constexpr std::int32_t kPlayerScriptId = -1010;
    bool ApproachActor(std::int32_t kind, std::int32_t actorId, std::int32_t tileX,
                       std::int32_t tileY) override;
    bool ActOnActor(std::int32_t objectId, std::int32_t value) override;
    bool IsMapObjectActionRunning() const override;
    void EnableFieldFeature(std::int32_t feature, bool enabled) override;
    void SetFieldFeatureFlag(bool flag) override;
    // The text panel: kept as asked, and its texts (message keys) play as a text sequence over every scene
    // (CaptionPresenter): the lines in normal text colour, each fading in over kTextSequenceFadeIn seconds
    // one after another, then held for the seconds. A request while a sequence plays is kept but not shown
    // (the presenter ignores it). The field closes the sequence it started once it has finished
    // (UpdateTextSequence) or when the field is released. Without the overlay the lines are not shown: one
    // error line; the script goes on.
    void ShowTextPanel(float seconds, const std::vector<std::int32_t>& codes,
                       const std::vector<std::string>& texts, bool flag) override;
    static constexpr float kTextSequenceFadeIn = 0.5f;
    bool IsPlayingTextSequence() const { return textSequencePlaying_; }
    void SetPicture(std::int32_t id, bool shown, std::int32_t kind, std::optional<eng::Vector2> position,
                    std::optional<std::int32_t> layer, std::optional<std::int32_t> value) override;
    void StartFieldFade(bool fadeIn, bool followSound, float rate) override;
    void SetLayerTarget(eng::RenderTexture* target, float zoom) override;
    void SetLayerSecondValue(float value) override;
    void AnimateParameters(const std::string& target, std::optional<std::int32_t> index,
                           const std::map<std::string, Keyframes>& parameters) override;
    void ToMapCell(std::int32_t& x, std::int32_t& y) override;
    void ChangeObjectState(eng::GameObject& target, std::int32_t from, std::int32_t to,
                           float seconds) override;
    void ChangeObjectStateWith(eng::GameObject& target, std::int32_t from, std::int32_t to, float seconds,
                               eng::GameObject& extra) override;
    void CompleteObjectStates() override;
    void ApplySetValue(std::int32_t value) override;
    void RunCameraSteps() override;
    void QueueStepA(float time, float end) override;
    void QueueStepAFrom(float time, float start, float end) override;
    void QueueStepB(float time, float end) override;
    void QueueStepBFrom(float time, float start, float end) override;
    void QueueStepC(float time, float end) override;
    void QueueStepCFrom(float time, float start, float end) override;
    void QueueShift(float time, const eng::Vector2& point, std::int32_t mode) override;
    void SetFlightHeading(float degrees) override;
    void SetFlightBank(float bank) override;
    void SetFlightAltitude(float altitude) override;
    void SetFlightPitch(float pitch) override;
    void SetTiltDirections(float turn, float climb) override;
    void SetFlightState(std::int32_t first, std::int32_t second) override;
    float ExchangeViewValueA(float value) override;
    float ExchangeViewValueB(float value) override;
    eng::Vector3 ExchangeViewPosition(const eng::Vector3& position) override;
    float GetFlightHeading() const override { return scriptRequests_.flightView.heading; }
    float GetFlightAltitude() const override { return scriptRequests_.flightView.altitude; }
    void SetFeatureState(std::int32_t feature, bool immediate, bool on, std::int32_t extra) override;
    void StartViewSequence() override { ++scriptRequests_.viewSequences; }
    void SetObjectMode(std::int32_t objectId, std::int32_t mode) override {
        scriptRequests_.objectModes[objectId] = mode;
    }
    void SetObjectParameter(std::int32_t value) override { scriptRequests_.objectParameter = value; }
    void ResetObjectQuery() override { ++scriptRequests_.objectQueryResets; }
    void SetObjectQueryFlag(bool flag) override { scriptRequests_.objectQueryFlag = flag; }
    void ActivateNamed(const std::string& name, bool on) override {
        scriptRequests_.namedActivations[name] = on;
    }
    void SetViewValue54(float value) override { scriptRequests_.viewValue54 = value; }
    void SetOption33(bool on) override { scriptRequests_.option33 = on; }
    // The colour fade goes to the map renderers of the flat, the tilted and the fixed map view (those
    // present).
    void FadeLayerColors(const eng::Color& colour, float seconds) override;
    // A camera step onto the motion rig's tasks (QueueCameraTweenA to F, QueueCameraWait by its quantity and
    // whether it has a start), or into the script requests' queue while the field has no rig.
    void QueueCameraStep(CameraStepRequest step);
    const FieldScriptRequests& GetScriptRequests() const { return scriptRequests_; }

    // --- party and actor graphics (FieldMapControllerGraphics.cpp) ---
    // Graphics come from three tables: the field graphics (table68: text 0 the asset name, int 2 the variant;
    // row 1 the default graphic), the character graphics (table76: ints 1 and 2 a character's number and
    // progress id, int 5 its field-graphic row) and the characters' own rows (text 0 the asset name of the
    // keyed actor of the row).
    static constexpr std::int32_t kDefaultGraphicRow = 1;
    // The vehicle conditions that hold only while every member has them.
    static constexpr std::int32_t kVehicleConditionA = 401;
    static constexpr std::int32_t kVehicleConditionB = 402;
    // The leading slot: the saved leader slot while a member stands there, else the first occupied slot (-1
    // for none), written back when a saved slot (0 or more) was replaced.
    std::int32_t GetLeaderSlot() const;
    // The field-graphic row of the slot's character: the first character-graphic row of its number and
    // progress id names it (row 0 without one). InvalidOperationException naming the slot for an empty
    // slot, naming the row for a missing row.
    const MasterRecord* GetGraphicRowForSlot(std::int32_t slot) const;
    const MasterRecord* GetLeaderGraphicRow() const;
    // The leader's character; null without a leader.
    std::shared_ptr<OwnedCharacter> GetLeaderCharacter() const;
    // The slot of the (n+1)-th present formation entry in the shared slot order; -1 when there are fewer.
    std::int32_t GetNthPresentSlot(std::int32_t n) const;
    // The graphic of a field-graphic row, as the map builder keeps it; none without a builder.
    std::shared_ptr<const FieldGraphic> GetGraphicOf(const MasterRecord& row) const;
    // The player, the party actors, the leader's condition look, the vehicle, the markers and the extra
    // actors, in that order.
    void RefreshGraphics(bool force);
    void RefreshPlayerGraphic(bool keepActor);
    void RefreshPartyActorGraphics(bool force);
    void RefreshPlayerGraphicOverride();
    void RefreshVehicleGraphic();
    void UpdateVehicleConditions(std::int32_t vehicleGraphicId);
    void RefreshExtraActorGraphics();
    void RefreshKeyedActors();
    void RefreshKeyedActorGraphics();
    // The perspective camera's marker actor takes the graphic of the first perspective area's object entry.
    void PrepareCameraMarker();

    // --- the camera marker's area (FieldMapControllerGraphics.cpp), actor parameters
    //     (FieldMapControllerActors.cpp) and object routes (FieldMapControllerRoutes.cpp) ---
    // The id of the first area of a perspective kind (FieldConstants::PerspectiveKinds) in the area table's
    // order; 0 when there is none.
    std::int32_t FindPerspectiveAreaId() const;
    // The graphic of the character field-graphic row of the character key (the first row whose key column
    // holds it; in view mode 2 the play-mode hook's alternative key stands in when it gives one); none
    // without such a row or a builder.
    std::shared_ptr<const FieldGraphic> FindCharacterGraphic(std::int32_t characterKey) const;
    // The id itself, or in view mode 2 the play-mode hook's alternative for it when there is one.
    std::int32_t ResolveGraphicId(std::int32_t id) const;
    // The current map's actor parameter value: the one its view's record part holds, 0 without a map, view
    // or record.
    std::int32_t GetMapActorParameterValue() const;
    // Every field actor of the list (an element that is one or whose game object carries one), in order,
    // takes the float the actor-parameter rule gives for the map's value (applied); other objects are
    // skipped; nothing for no list.
    void ApplyActorParameter(const std::vector<eng::Ref<eng::Component>>* objects);
    // The field actors among the object registry's members, in registry order.
    std::vector<eng::Ref<eng::Component>> GetRegisteredFieldActors() const;
    // The first map object whose data record has the object id walks the current map view's route of the
    // route id (looping when the flag is set) instead of its own movement; a map object that is no live
    // field actor, or no map object of the id, changes nothing. A route id the view does not hold is the
    // view's KeyNotFoundException naming it, raised before anything changes.
    void StartRouteFor(std::int32_t objectId, std::int32_t routeId, bool loops);
    // The area object entry of the id takes the field graphic the play-mode hook gives for the action's flag
    // (no row: its graphic stays); the entry is answered, null when the area state has none of that id.
    // Entering an area of this kind (outside the tilted view) asks for its graphic with the map key.
    static constexpr std::int32_t kGraphicActionKind = 6;
    TransportEntry* SetObjectGraphicForAction(std::int32_t action, std::int32_t objectId);
    // The map markers shown by the leader's and the vehicle's lists (nothing while the map has none).
    void RefreshMarkers();
    // The view's scroll offset for a graphic: the area row of the graphic's id (in view mode 2 the play-mode
    // hook's alternative id stands in), then the run's offset entry of that area ((0, 0) without one),
    // wrapped into the loop rectangle.
    void SetScrollForGraphic(std::int32_t graphicId);
    // SetScrollForGraphic with the current area's graphic; nothing without a current area (the tilted
    // views' entries call it).
    void ScrollForCurrentArea();

    // --- starting area, area entry and area actions (FieldMapControllerArea.cpp) ---
    // The last step of a map entry: every layer entry on, the start area chosen (the current area, or the
    // request's area when it belongs here) and entered at the player's tile, the view mode it asks for;
    // answers 0 (the map graphics' answer, which the field does not have yet).
    std::int32_t FinishMapEntry();
    // Every layer entry (the eight layer name pairs) of each present map view on or off.
    void SetLayerEntries(bool flag);
    // Before a saved game is applied: the perspective camera back to flat, no current area, the builder's
    // current map released, the map keys forgotten.
    void ResetForLoad();
    bool SetBuilderMode(std::int32_t mode);
    // The area of a start (the candidate id, else the current one, else on foot) at the tile's zone value.
    std::int32_t ResolveArea(std::int32_t candidate, std::int32_t zone) const;
    // Whether the area table holds the id with a kind of the listed kinds (2-4, 6-10).
    bool IsAreaListed(std::int32_t id) const;
    // Enters the area (a negative id: the current one; on foot that only tells the talk targets) on this
    // map with the player: the talk targets told, the entered area's object hidden, the area made current
    // (an area that cannot be entered is one debug line naming it, and nothing more), its graphic's scroll,
    // the area panel, the player told the kind, the view by kind (EnterAreaView), the area rules told the
    // change (previous id, 1 without a current area), the area actions refreshed, with the markers its
    // objects and markers by area, its cell flags, the transports' places stored, the area listener told;
    // then the map sound unless immediate, and camera script 1 when the area changed.
    void EnterArea(std::int32_t id, bool applyMarkers, bool immediate, std::int32_t mode);
    // The view an entered area asks for: a tilted kind (3, 8) turns the tilted view (blending unless
    // immediate) with the view rules' tilt range; a start in mode 1 on an area the rules call tilted turns
    // it at once with no tilt range; kind 6 takes its graphic and, on a map the rules do not call tilted,
    // the player attached with its movement set-up and the area's information, else the tilted view at
    // once with the panel's text; every other kind attaches the player with its movement set-up (on foot the
    // tilted camera lets go of the area).
    void EnterAreaView(std::int32_t id, std::int32_t kind, bool immediate, std::int32_t mode);
    // The value of the run's per-area setting of the area; none without one.
    static std::optional<float> AreaSettingValue(std::int32_t id);
    // The camera script an area change runs.
    static constexpr std::int32_t kAreaChangeCameraScript = 1;
    // Told with the area and the current map's encounter map (none without one) at the end of each area
    // entry; none by default.
    std::function<void(std::int32_t areaId, const EncounterMap* encounters)> areaListener;
    // The view mode (0 flat, 1 tilted, 2 tilted and zoomed) chosen and started
    // (FieldMapControllerViewModes.cpp): 0 on a map that is not a perspective view map leaves the tilted view
    // (an animated change from a tilted mode only starts the camera's blend out, which ends in mode 0); 0 on
    // a map with the flag and 2 enter the zoomed view; 1 enters the tilted view on a perspective view map and
    // is refused elsewhere; the perspective camera blends in (animate, unless it is already in) or enters at
    // once with speed + 1.
    void SetViewMode(std::int32_t mode, bool animate, std::int32_t speed, float duration);
    // A map shown only in a tilted mode: its perspective flag is set and the area rules call it a perspective
    // map (the default rules call none one, so every map starts flat).
    bool IsPerspectiveViewMap() const;
    // Whether the area lets the player stop on its tile: no other area's object on the player, no blocking
    // marker there, a zone value of 1 or more that the area allows.
    bool IsCellAllowedForArea(std::int32_t id) const;
    bool IsCellAllowedForCurrentArea() const;
    // Whether a blocking marker or placed object of the area (an empty area list: every area) stands on the
    // tile.
    bool IsMarkerAtTile(std::int32_t id, const eng::Vector2& tile) const;
    // Shows the objects listed for the area and hides the other area-bound ones (a reversible override).
    void ApplyAreaVisibility(std::int32_t id);
    // The player (and the leader's party actor and the leader object) to the centre of its tile.
    void SnapPlayerToTile();
    // After an area change: the area object's actions attached to the direction mover, the area panel.
    void RefreshAreaActions();
    // The pending handle run once and dropped.
    void RunPendingHandle();
    // The player's stop request by the current area's kind.
    bool TryStopHere();
    // A kind-8 area on an allowed tile hands its object and count to the event host.
    bool TryAreaTrigger();
    // The follow camera's target: the actor of the script id, or the player without one.
    void SetCameraTarget(std::optional<std::int32_t> scriptId);
    // The area row's actions run these: the event of an id (the field event table's script) and, where a
    // value is missing, the stop request.
    void RunAreaEvent(std::int32_t eventId);
    // The area event a step found: the transport the party steps onto (the area's id) is boarded (the area
    // entered, its parked actor hidden) and the actor steps onto its place. An area that cannot be entered
    // changes nothing.
    void BoardTransport(std::int32_t id, FieldActor& actor, const eng::Vector3& position);
    // Whether an area's two actions wait on the paired choice: the first active control handler is the
    // paired-object handler.
    bool IsAreaChoiceOpen() const;

    // --- map object wiring (FieldMapControllerWiring.cpp) ---
    // The object type of a switch: its map object's initial number names the map flag (flag kind 0) that
    // activates it, its link id the object it activates with it.
    static constexpr std::int32_t kSwitchObjectType = 7;
    // The action on the first map object actor whose data id is the id; nothing when none has it.
    void InvokeOnObject(std::int32_t objectId, const std::function<void(FieldActor&)>& action);
    // The switches whose flag is on are activated with their linked object; then every map view refreshes.
    void WireObjectKinds(const std::vector<eng::Ref<eng::Component>>& objects);
    // The current map's layer gates fire their record's field event through the event host (an empty
    // event name fires nothing); done at map entry (FieldMapControllerGates.cpp).
    void WireLayerGates();
    // The current map's interactive map objects (MapObjectInteraction) get the controller as their view
    // and, as their trigger areas, the map's field areas whose partner they are; done at map entry
    // (FieldMapControllerInteractions.cpp).
    void WireObjectInteractions();
    // IMapObjectInteractionView: query 0 is the event host's busy flag (input off), 1 and 32 whether the
    // host holds a trigger (an interaction's or an event's); any other query does not block. The map record
    // is the current map's id and the current area's id; an object's trigger is its record's trigger kind
    // started by the event host; the music is set again as the area's.
    bool IsInteractionBlocked(std::int32_t query) const override;
    std::int32_t GetCurrentMapId() const override;
    // FieldMapInfoSource: the current map's kind (its map record's, 1 without one) with the current area's
    // encounter flag (allowed without an area); no record for any other map.
    std::optional<MapStepInfo> GetMapInfo(std::int32_t mapId) const override;
    std::int32_t GetCurrentAreaId() const override;
    bool StartObjectTrigger(FieldActor& object) override;
    void RefreshMusic() override;
    // The current map's trigger actors that the field polls (every kind but the offset zone, which acts on
    // its contacts alone); done at map entry (FieldMapControllerTriggerActors.cpp).
    void CollectMapTriggers();
    // The map objects with an open flag (gates): hidden while their flag is set, shown while it is clear. A
    // flag the script variables reject is one error line naming the object; that gate stays shut.
    void RefreshFlagGates();
    // The placed actors of the run's placement table: those placed on this map whose flags hold are shown
    // (unless the move manager already moves them), every other one is hidden and released.
    void PlaceMapActors(std::int32_t mapId);

    // --- step listeners and the move sequencer's value (FieldMapControllerWiring.cpp) ---
    // The map objects' step listeners get the map's objects, the controller's two callbacks (coming in runs
    // the listener's action, going out nothing), for kinds 25 and 26 an action (25 starts the listener's
    // script event, parked while the player steps; 26 fires it at once) and a per-frame call with the player
    // (the view's step listener list, emptied first); the step zones among them go to the step controller.
    static constexpr std::int32_t kStepListenerKindA = 25;
    static constexpr std::int32_t kStepListenerKindB = 26;
    void WireStepListeners();
    const std::vector<eng::Ref<FieldStepListener>>& GetStepListeners() const { return mapStepListeners_; }
    // What the move sequencer's stored value does at the end of a scripted move: the area actions are
    // refreshed for where the player now stands.
    void OnScriptedMoveEnded();
    // Starts a script's map object action through the host; false when it did not start.
    bool StartScriptedObjectAction(const std::function<void(FieldEventHost&)>& start);
    // The object kind whose callback object (FieldCallbackObject) gets the controller's trigger callback.
    static constexpr std::int32_t kTriggerCallbackKind = 4;
    // The trigger callback: the object's script event through the field event host (nothing without one).
    void OnObjectTriggered(FieldCallbackObject& object);
    // The view objects: the registry's actor views whose view is alive, in registry order; then the view is
    // clamped to the map.
    void RebuildViewObjects();
    // The first map object with a layer effect (a MapRenderEffect on its game object), or none, goes to the
    // flat, tilted and fixed map views.
    void ApplyLayerEffect();
    const std::vector<eng::Ref<FieldActorView>>& GetViewObjects() const { return viewObjects_; }

    // --- object groups, the objects' set-up and cell flags (FieldMapControllerGroups.cpp) ---
    // Shows a further named object group of the current map and wires it as a map entry wires the map's own
    // objects: its children join the map objects and the registry, its markers the map markers, its actors
    // the tilted view's targets, the movers, the placement table, the step listeners, the switches, the
    // layer textures, the talk targets and the contact trackers; the area's visibility and cell flags are
    // applied again and the view objects rebuilt. A group without children changes nothing.
    void ShowObjectGroup(const std::string& name);
    // The objects' last set-up step: the move manager bound to the controller, the parked transports'
    // companions put in front of them, the hide pass over what stands on the player when the map is entered
    // at a saved place. Answers true.
    bool FinishObjectSetUp();
    // The current map's combined cell flag grids: the cell-wise AND of its first grid list (the walls, taken
    // from the collision cells when the map has none) and its second one when present. Nothing without a
    // map.
    void CombineCellFlags();
    // The current area's grids on the map (an on-foot area: the map's alternative grids) replace the
    // combined grid of the player's floor by their first grid (an area without grids: the map's own floor
    // again); nothing without an area or when the player's floor has no combined grid.
    void ApplyAreaCellFlags();
    // The areas' grids on the current map, from the grid-record table (table59: int 1 the map layer id,
    // int 7 the grid kind, 1 the base; CellFlagUtil::BuildRecordGrids): each area takes the grids under its
    // id, the on-foot areas the base record's. A table without a base record is one error line naming the
    // map, and no area has grids.
    void BindAreaCellFlags();
    // The grids routes are built over: the combined ones once combined, else the walls (GetFlagGrids).
    const std::vector<RouteGrid>* GetCombinedCellFlags() const;
    // The builder's helper flag (off at a map entry, on for a shown group), the flat view's markers on, the
    // tilted view's markers plain.
    void ActivateObjectMarkers(bool helperFlag);
    // What the move manager takes of a list of map objects: each with its actor (none for an event object,
    // which stands where it is built; the others build their routes over the route grids) and its data.
    static std::vector<FieldMoveManager::MapObject> MovingObjectsOf(
        const std::vector<eng::Ref<eng::Component>>& objects);

    // --- map markers (FieldMapControllerGraphics.cpp) ---
    // The map's markers: the map objects that carry a FieldMapMarker, collected at map entry. The area rules
    // look at them before the map objects (an occupying marker blocks its tile, shown-by-area markers follow
    // the area); RefreshMarkers switches on each marker with a condition and a kind value (the leader's
    // marker list, which could keep one off, is held by no character data yet).
    void CollectMapMarkers();

    // --- the area panel (FieldMapControllerArea.cpp) ---
    // Entering an area shows the map graphics' area panel (hidden for the full-HUD kinds) and, where the area
    // rules refuse the player's zone, the area's information.
    void ShowAreaPanelFor(std::int32_t id, std::int32_t zone);
    // The area's object handed to the talk tracker and the tracker's objects restacked (UpdateAreaEntry).
    void RestackAreaObject(const TransportEntry& area);
    // The saved area entry (the user data's field object state) of the id takes the apply flag and value and,
    // when given, a position (x and y), a layer above 8 (its base order as z) and a facing; applied, it is
    // stamped with the time, its area's object (when the talk tracker can take it) is handed to the tracker
    // for the current area and the tracker's objects are restacked by their stamps, and a kind-6 area asks
    // for its graphic with the value. The area state then applies the entry and takes the current map (0
    // without one). Applied, the minimap's tracked entries of the id are bound to this controller and the map
    // key once the area state has the entry; not applied, they drop their binding. An id without an entry
    // changes nothing but the map and the tracked entries.
    void UpdateAreaEntry(std::int32_t entryId, bool apply, std::int32_t value,
                         std::optional<eng::Vector2> position = std::nullopt,
                         std::optional<std::int32_t> layer = std::nullopt,
                         std::optional<std::int32_t> facing = std::nullopt);
    // A current area not of kind 1 that is listed or of a full-HUD kind has its entry applied with the value.
    void RefreshCurrentAreaEntry(std::int32_t value);
    // A kind-6 area row on a map the area rules call a perspective map: its actions take the special form.
    bool IsSpecialAreaRow(const TransportEntry& area) const;
    // The player's tile (wrapped into the map) and its encounter zone (0 without a player or zone grid).
    eng::Vector3 GetPlayerTile() const;
    std::int32_t GetPlayerZone() const;
    const std::vector<eng::Ref<FieldMapMarker>>& GetMapMarkers() const { return mapMarkers_; }

    // --- steps, encounters and control (FieldMapControllerSteps.cpp) ---
    // The control handler slots: pad walking, pointer walking, tap-to-move, the paired choice and the four
    // steering handlers of the tilted view (pad with and without tilt, touch with and without tilt), which
    // the steering provider chooses among.
    static constexpr std::int32_t kControlHandlerCount = 8;
    static constexpr std::int32_t kTapMoveSlot = 2;
    // Whether a touch device walks by tapping a destination rather than by drags (off: drags). Read when
    // the field picks its walking handler.
    static void SetTapToMove(bool on);
    static bool IsTapToMove();
    // The walking slot for the device: the pad's without touch, else the tap or the touch walking slot.
    static std::int32_t GetPointerWalkSlot();
    // The walking choice changed while the field runs: when one of the walking handlers (pad, touch or tap)
    // is the active one, the device's walking slot becomes the active one; a steering handler is left alone.
    void RefreshPointerWalking();
    // The slot of the paired-object handler (the choice between an area's two actions).
    static constexpr std::int32_t kPairedHandlerSlot = 3;
    static constexpr std::int32_t kPadSteerTiltSlot = 4;
    static constexpr std::int32_t kPadSteerSlot = 5;
    static constexpr std::int32_t kTouchSteerTiltSlot = 6;
    static constexpr std::int32_t kTouchSteerSlot = 7;
    // Per map, at the end of SetUpMap: the step controller and the encounter checker wired to this map (its
    // step range, a default area record when the area's owner gave none), the player's step start and end
    // hooked, the control handlers given the player.
    void SetUpSteps();
    void ReleaseSteps();
    // The four control handlers (made once, in Initialize), the pad walking one active.
    void CreateControlHandlers();
    EncounterChecker* GetEncounterChecker() const { return encounterChecker_.get(); }
    FieldStepController* GetStepController() const { return stepController_.get(); }
    // The party-member hooks, run under keys 0 to 2 at the end of every map entry (null after Release).
    MemberHookTable* GetMemberHooks() const { return memberHooks_.get(); }
    FieldControlHandler* GetControlHandler(std::int32_t slot) const;
    // The handlers, for the input relay's listener list.
    std::vector<IFieldInputListener*> GetControlHandlers() const;
    // Which handler takes input (the others are switched off).
    void SwitchControlHandler(std::int32_t slot);
    // Every step's end runs the step controller's end-of-step task; a battle it started is reported here.
    void RedrawEncounterThreshold();
    // EncounterAreaSource: the encounter map of the current map, none inside a no-encounter zone.
    std::optional<EncounterAreaEntry> GetEncounterAt(const eng::Vector2& position, bool flag) const override;
    void BeginEncounterBattle(const MasterRecord* formation, std::int32_t background) override;
    void OnEncounterBattleStarted() override { RedrawEncounterThreshold(); }
    // FieldControlGate: control while the field walks (isWalking, when installed) and input is not locked.
    bool IsControlAllowed() const override;
    void AddChangeListener(std::function<void()> listener) override {
        controlListeners_.push_back(std::move(listener));
    }
    // InteractionGuard: a request made mid-step may wait for the step's end.
    bool CanDefer() const override { return true; }

    // --- map music and sound channels (FieldMapControllerMusic.cpp) ---
    // Before a map change (the load request names the destination): music channel 0 stops (1 second) when
    // the destination's music differs and the request does not keep the sound; first channel 0 stops when
    // the destination's first-channel sound differs. Always true.
    bool StopChangedMapSound();
    bool IsMusicStopped() const { return musicStopped_; }
    void ClearMusicStopped() { musicStopped_ = false; }
    // The current area's music and sound, else the map's: area music above 0 plays it and stops first
    // channel 0 (an area sound above 0 then plays on channel 1); otherwise the map's music plays, and an
    // area sound below 0 leaves the first channels, above 0 stops channel 0 and plays on channel 1, 0 stops
    // channel 1 and plays the map's own first-channel sound on channel 0. False only when a music play gave
    // no handle.
    bool PlayMapSound(bool flag);
    bool PlayMapSoundStep() { return PlayMapSound(false); }
    // The map's music (its location row's int 2), or the encounter checker's special music while the field
    // rules ask for it.
    std::int32_t GetMapMusicId(const FieldEntity* map) const;
    bool PlayMusic(std::int32_t soundId);
    std::int32_t PlayFirstChannel0(std::int32_t soundId);
    std::int32_t PlayFirstChannel1(std::int32_t soundId);
    void StopFirstChannel0();
    void StopFirstChannel1();
    void UpdateMapSound();
    void UpdateFirstChannels();
    void AdjustMapSound(bool withMusic);
    void AdjustFirstChannels();
    // What the sound and field rules answer. Unset, the first two ask the service hub's scene hook (the id
    // unchanged and adjusting allowed while it holds no provider; absent without the hook) and the third its
    // play-mode hook (absent without the hook or its provider).
    std::function<std::int32_t(std::int32_t)> remapSoundId;
    std::function<std::optional<bool>()> allowFirstChannelAdjust;
    std::function<std::optional<bool>()> useSpecialMusic;
    std::int32_t RemapFirstChannelSound(std::int32_t soundId) const;
    std::optional<bool> IsFirstChannelAdjustAllowed() const;
    std::optional<bool> IsSpecialMusicUsed() const;

    // --- transports: the area state (FieldMapControllerTransports.cpp) ---
    // The transport manager (made and loaded in Initialize, released in Release); null outside them. A
    // transport table that does not load is logged in one line and leaves no transports.
    TransportManager* GetAreaState() const { return areaState_.get(); }
    // The map terms the transports use: the controller's cells, terrain attribute 0 until the map has cells.
    const TransportMapView* GetTransportView() const { return transportView_.get(); }
    // Makes the transport current on the current map with the player (TransportManager::Switch) and refreshes
    // the map state record; answers the kind (0 without an area state).
    std::int32_t SwitchArea(std::int32_t id);
    // The current area's record from the area state's current transport: its id, kind, map, music and sound
    // and its actor; no current transport keeps the record there is.
    void RefreshMapStateRecord();

    // --- warps, placement and map queries (FieldMapControllerWarps.cpp) ---
    // The area kinds a warp or a placement may target (and that may show the map panel), those that never
    // show it, those that arrive in arrival mode 1 and those on which RunUnlessKindExcluded drops its
    // callback.
    static bool IsWarpKind(std::int32_t kind);
    static bool IsPanelFreeKind(std::int32_t kind);
    static bool IsSpecialMapKind(std::int32_t kind);
    static bool IsCallbackFreeKind(std::int32_t kind);
    // Sends a map change to the map object's tile on the map (facing 4, the current area's id, arrival mode
    // 1 on a special map kind; area 1 without a current area) through the field event host; answers true.
    // A missing object or one whose kind is no warp kind is an ArgumentException carrying its id, with no
    // request sent.
    bool WarpToObject(std::int32_t mapId, std::int32_t objectId);
    // The leader's party actor (or the event's actor), the leader object and the player to the object's
    // place; without a leader only the last two. The object's errors as WarpToObject's; a missing actor is a
    // NullReferenceException. Nothing moves on an error.
    void PlaceAtObject(std::int32_t objectId, bool useEventActor);
    // Walks the actor along a route from its tile to the target tile at the player's height.
    void WalkToTarget(FieldActor& actor, const eng::Vector2Int& target);
    // The steps after a warp placed the player: the map panel, the arrival callback of kinds 4 and 6, the
    // camera's follow, a paused main countdown resumed.
    void FinishWarp(bool playEffect, std::int32_t arrivalKind);
    // The actor of the script id shows the graphic that waited for its visual (dropping it; nothing waits:
    // nothing changes) and answers its mode. An id that names no actor is an ArgumentException carrying it.
    std::int32_t ResetActorVisual(std::int32_t actorId);
    static constexpr const char* kNoActorText = "No field actor has the script id ";
    // The saved leader slot becomes the index; the party's graphics are rebuilt; answers the party actors.
    const std::vector<eng::Ref<FieldActor>>& ChangeLeader(std::int32_t index);
    // The map panel shows on the current area's kinds 3, 4, 7, 8, 9 and 10 while the area shows one.
    void RefreshMapPanel();
    // The current map's kind; 1 before a map is built.
    std::int32_t GetMapKind() const;
    // The encounter cell value at the position's tile; 0 on a map without an encounter grid.
    std::int32_t GetEncounterCell(const eng::Vector3& position) const;
    // The callback runs unless the current area's kind is 2, 8 or 9 (no current area: it runs).
    void RunUnlessKindExcluded(const std::function<void()>& callback) const;
    void NotifyReady() const {
        if (readyCallback)
            readyCallback(true);
    }
    // Whether the current area shows the map panel (its kind may show one); none installed: it does.
    std::function<bool(std::int32_t areaId)> showsMapPanel;
    std::function<void(bool)> readyCallback;
    std::function<void()> arrivalCallback4;
    std::function<void()> arrivalCallback6;
    static constexpr const char* kMissingObjectText = "The map object to warp to does not exist: ";
    static constexpr const char* kNotDestinationText = "The map object is not a warp destination: ";

    // --- routines of the map load and small forwarders (FieldMapControllerRoutines.cpp) ---
    // The map load: a full collection and a frame; the map loader loads the load request's map (no request
    // is an InvalidOperationException), then the builder's build routine runs to its end in a runner the
    // routine owns and disposes. A load that fails is one error line naming the map; nothing is built.
    TaskPtr CreateSequenceRoutine();
    eng::Routine MapLoadRoutine();
    // The stopped-music wait: with the music stopped, waits while music channel 0 still plays and then at
    // least 0.1 seconds more, then clears the flag; otherwise one frame.
    TaskPtr CreateParallelRoutine();
    eng::Routine MusicWaitRoutine();
    // One frame, then the builder's mode.
    TaskPtr CreateBuilderModeRoutine(std::int32_t mode);
    // The map's music and sound. When that fails on a map with music, the music's sound-table entry is
    // started and, once its load has ended, the map's music and sound are tried once more.
    TaskPtr CreateMapSoundRoutine(bool flag);
    eng::Routine MapSoundRoutine(bool flag);
    // The map's start: the pending event (else the map's own event) runs to its end, the kept placed objects
    // are put back; then the runner runs to its end and is disposed; a map entered at a saved place marks the
    // saved location's completed objects done.
    TaskPtr CreateMapStartRoutine(std::shared_ptr<TaskRunner> runner);
    eng::Routine MapStartRoutine(std::shared_ptr<TaskRunner> runner);
    // The builder's current map released (kept when asked), then a frame.
    TaskPtr CreateReleaseMapRoutine(bool keep);
    void LockInput() { inputLocked_ = true; }
    void UnlockInput() { inputLocked_ = false; }
    void SetStepLocked(bool locked) { stepLocked_ = locked; }
    // Whether the step triggers run this frame (not while the step is locked).
    bool IsStepFlagOn() const { return !stepLocked_; }
    bool IsMusicWaitPending() const { return musicStopped_; }
    void SetMusicWaitPending(bool pending) { musicStopped_ = pending; }

    // --- tile, occupancy and view-position queries (FieldMapControllerQueries.cpp) ---
    // Registered objects are the object group registry's members in registration order; a field actor takes
    // part through the member on its game object, a map actor is a map character among them.
    // The position with the z of the first live height object whose x and y equal it exactly; unchanged
    // when none stands there.
    eng::Vector3 AdjustHeight(eng::Vector3 position) const;
    // The first live registered map actor standing exactly a tile ahead of the actor's facing (the height
    // there taken into account); null when none.
    FieldActor* FindObjectInFront(const FieldActor& actor) const;
    // Whether no other live, active registered field actor holds the target: one stepping onto it, or
    // standing on it while not stepping, blocks unless it lets the actor pass in that direction. The
    // target's z is adjusted to the height there, in place.
    bool IsFreeFor(const FieldActor& actor, eng::Vector3& target) const;
    // Whether the tile lies on an area object (its wrapped top-left tile and its data's pixel size / 16).
    bool IsOnAreaObject(const eng::Vector2& tile, const eng::Rect& rect) const;
    // The actor's step destination while it steps, else its position, equals the position.
    static bool IsObjectAt(const FieldActor& actor, const eng::Vector3& position);
    // Whether the screen point lies on the player's tile (through camera 00 and screen layer 1).
    bool IsScreenPointOnPlayerTile(const eng::Vector2& screenPoint) const;
    // The position seen by the second camera (11 in a tilted view, else 12): the cameras' offset added, and
    // on a looping map wider (taller) than the view a span added when the position lies more than a span
    // from the view's edge.
    eng::Vector3 ToSecondViewPosition(const eng::Vector3& position) const;
    // The map's area objects (kind 29), gathered at map entry.
    std::vector<eng::Ref<eng::Component>>& AreaObjects() { return areaObjects_; }
    // Tells the object whether the player's step ends on an area object; answers that.
    bool MarkAreaObjectUnderDestination(FieldActor& object);

    // --- step triggers, contacts and actor layers (FieldMapControllerTriggers.cpp) ---
    // The triggers the actor's next step or facing reaches: the area event of the step (perspective maps
    // only; one found ends the check), then every registered event object whose box holds the point half a
    // tile ahead of the player's facing and every map actor standing on the step's target.
    void CheckStepTriggers(FieldActor& actor);
    // After each step of the player, and after each step the map refused: the step triggers, unless the
    // steps are locked or the field event host already runs a trigger.
    void CheckTriggersAfterStep(FieldActor& actor);
    ContactTriggerChecker* GetContactChecker() const { return contactChecker_.get(); }
    // An actor moving diagonally: the player on either straight neighbour is touched first; otherwise the
    // first map actor on a neighbour or the diagonal target whose mover takes the contact.
    void CheckDiagonalContact(FieldActor& actor, const eng::Vector2& move);
    // The player's step destination announced to the area rules and the tile markers; with an object, the
    // encounter check runs with it standing there for the moment.
    void AnnounceDestination(FieldActor* object);
    // A step event begins (the scene host's step event runs with the flag) and ends.
    void BeginStepLock(bool flag);
    void EndStepLock(bool flag);
    // A moving actor stops on the centre of its tile, taking the height there (and the layer of a new
    // height).
    void SettleActor(FieldActor& actor);
    // The actor's tone by the area kind and the zone value at its tile.
    void ApplyTileShading(eng::Component* object);
    // The object moved to the layer index (layer - 9): the layer rules, the materials and the layer textures.
    void ApplyActorLayer(std::int32_t layerIndex, eng::Component* object);
    // A live field character takes the target textures of the two paired cameras of the view mode (none
    // from a disabled camera).
    void ApplyLayerTextures(eng::Component* object);
    void ApplyLayerMaterials(eng::Component* object);
    // The zone value at a tile (wrapped into the map); 0 without an encounter grid.
    std::int32_t GetZoneAt(const eng::Vector3& tile) const;
    // The current area's id and kind; 1 without a current area.
    std::int32_t GetCurrentAreaIdOrOne() const;
    std::int32_t GetCurrentAreaKindOrOne() const;
    // Run by EndStepLock(true) unless the scene's onStepEnded(false) answers true; dropped by every
    // EndStepLock.
    std::function<void()> afterStepAction;
    // Run (once) by the next EndStepLock with its flag, in place of the scene's answer.
    std::function<void(bool)> stepResultCallback;

    // --- extra actors, player set-up and object queries (FieldMapControllerActors.cpp) ---
    // The first script id of the extra actors; slot i is addressed as kFirstExtraActorId - i.
    static constexpr std::int32_t kFirstExtraActorId = -1030;
    // The extra actor of a script id (-1030 - slot), or null for any other id.
    FieldActor* GetExtraActorById(std::int32_t id) const;
    // Places the extra actor of the script id at the position (its z becomes the layer's drawing order),
    // facing the direction bits: the layer of the position's z when useGivenLayer, else the one of the
    // height there (layer 9 on flat ground). It is shown with the view's layer textures while it has a
    // graphic and registered. Any other id is ignored.
    void PlaceExtraActor(std::int32_t id, eng::Vector3& position, std::int32_t facing, bool useGivenLayer);
    // With the field option of the extra actors on, slot i shows when it is not the excluded slot (script
    // int 4), below the count in use (int 5) and on this map (int 11 + i); every other one is hidden.
    void RefreshExtraActors();
    // With the field option of the extra actors on, each extra actor whose follower slot the saved location
    // keeps is given its graphic and placed where the slot says (a slot whose place does not read is named
    // and skipped).
    void RestoreExtraActors();
    // The player takes part in the registry and the map objects, gets its graphics and the control handlers.
    void SetUpPlayer(FieldActor* actor);
    // Forgets the map's objects and trackers before another map is entered; always true.
    bool ResetForMapChange();
    // The control handler of the slot active, every other one not; onControlHandlerEnabled is told.
    void EnableAuxComponent(std::int32_t handlerSlot);
    // Pointer walking with the flag (else pad walking) in the flat view; the steering provider chooses in
    // view mode 1.
    void SwitchControlHandler(bool pointerInput);
    // The answer of the last active pointer handler's run toggle; false without one.
    bool QueryActiveHandlers();
    // Every registered map object is told its map changed (MapObjectComponent::Refresh); always true.
    bool NotifyRegisteredObjects();
    // The map objects of the object id are done: the id is kept and each one's actor becomes a registered
    // source of the contact checker.
    void MarkObjectDone(std::int32_t id);
    const std::vector<std::int32_t>& GetDoneObjectIds() const { return doneObjectIds_; }
    // Whether an enabled area of this map other than the excluded one (its placed object alive) stands
    // exactly where the player stands.
    bool IsOtherObjectAtPlayer(std::int32_t excludedId) const;
    // Whether the area's placed object lies within the w x h tiles around the centre (half sizes in whole
    // tiles, both edges included).
    bool IsObjectInArea(const eng::Vector2& centre, std::int32_t id, std::int32_t width,
                        std::int32_t height) const;
    bool HasTileMarker(const eng::Vector3& position) const;
    void MarkTile(const eng::Vector3& position);
    // The zone value of the map's encounter grid at the tile, wrapped into the map; 0 without a grid.
    std::int32_t GetZoneValueAtTile(const eng::Vector2& tile) const;
    bool IsCurrentAreaPerspective() const;
    // Neither a step lock nor an input lock is on.
    bool IsStepFree() const { return !stepLocked_ && !inputLocked_; }
    // Told with the first handler of the slot EnableAuxComponent made active (null for none).
    std::function<void(FieldControlHandler*)> onControlHandlerEnabled;
    const std::function<void(FieldControlHandler*)>& GetOnSceneG() const { return onControlHandlerEnabled; }
    void SetOnSceneG(std::function<void(FieldControlHandler*)> callback) {
        onControlHandlerEnabled = std::move(callback);
    }

    // --- step triggers, local tiles and the movers (FieldMapControllerTileLookups.cpp) ---
    // The first active, enabled map object with a step-count record standing exactly on the centre of the
    // object's tile at the object's own z whose count is above 0: true, with that count; a match with a
    // count of 0 or less is passed over. False for no object or no such trigger.
    bool IsOnStepTrigger(const eng::Component* object, std::int32_t& count) const;
    // The tile made relative to the current map's area origin; unchanged without a map.
    void ToLocalTile(std::int32_t& x, std::int32_t& y) const;
    // Whether the saved ride's condition set holds the id; false while no ride is saved.
    static bool IsInLocationSet(std::int32_t id);
    // When the test accepts the player's wrapped position, the map's own step handler checks the player's
    // tile and applies; nothing without a player, a step controller or a map step handler.
    void NotifyPlayerTileIf(const std::function<bool(const eng::Vector3&)>& test);
    // The current map's own step handler checks the object at the cell (x, y) with the step controller and
    // then applies; answers the step controller's current flash (the one an applied effect started), none
    // without a flash. Without a map step handler or a step controller nothing is checked.
    std::shared_ptr<ColorFlash> NotifyMapEffect(FieldActor& object, std::int32_t x, std::int32_t y);
    // The current map's own step handler (borrowed): the map's damage floors once its floor part made them
    // (SetUpFloorHandler), none before and for a map without them.
    FieldStepHandler* mapStepHandler = nullptr;
    // Every mover pauses; the movers are told the field state (the mover mode).
    void StopMovers();
    void SetMoverMode(std::int32_t mode);
    // The current map goes to the map-entry provider (when one is set), then the encounter checker takes the
    // player's current position as its area.
    void UpdateEncounterArea();
    // The map-entry provider: told each map the map start has entered.
    std::function<void(const FieldEntity&)> mapEntryProvider;

    // --- placed objects kept with the saved location (FieldMapControllerPlacedMembers.cpp) ---
    // While the object state is kept: each placed object whose data has an object id of 1 or more, with its
    // saved place, facing bits and whether it is hidden; none while the state is not kept.
    std::optional<FieldMovedObjectsRecord> CollectPlacedMembers() const;
    // After a load that saved placed objects (and while the object state is kept): each placed object with
    // an id above 0 goes to the place of the first saved record of its id, on the record's layer, facing
    // its direction, hidden when the record says so. The saved records are used once.
    void RestoreMovedObjects();

    // --- the perspective camera, its motion tasks, the layer targets and the camera script
    //     (FieldMapControllerPerspective.cpp) ---
    // The camera manager's perspective camera, taken in Initialize; null before and after.
    PerspectiveFieldCamera* GetPerspectiveCamera() const;
    // The tilted view's timed motions (climb, heading, view value, steps of the followed actor).
    ViewMotionTasks* GetPerspectiveRig() const { return perspectiveRig_.get(); }
    ViewMotionTasks& RequiredRig(const char* operation) const;
    // The layer targets: the filter objects of each map and the perspective camera's render target.
    FieldFilterManager* GetLayerTargets() const { return layerTargets_.get(); }
    CameraScript* GetCameraScript() const { return cameraScript_.get(); }
    // Runs the camera script of the number; false (warned) for a number without one or before Initialize.
    bool RunCameraScript(std::int32_t number);
    // The lift, travel and lower sequence of a traveller (advanced first in UpdateView); AbortLiftTravel ends
    // a running one at once; always true.
    LiftTravelSequencer* GetLiftTravel() const { return liftTravel_.get(); }
    bool AbortLiftTravel();
    // The rates the motion tasks hand back (0 until they run).
    float GetTurnRate() const { return turnRate_; }
    float GetClimbRate() const { return climbRate_; }
    // The area state finds keyed actors through the keyed-actor table (the actors made per character row).
    void BindKeyedActorLookup();
    // The scene controller's eighth callback; AskSceneH gives its answer, false while it is unset.
    std::function<bool()> onSceneH;
    const std::function<bool()>& GetOnSceneH() const { return onSceneH; }
    void SetOnSceneH(std::function<bool()> callback) { onSceneH = std::move(callback); }
    bool AskSceneH() const { return onSceneH ? onSceneH() : false; }
    // The handed-out layer filter of list 1 to 3 whose entity record has the id 10000 + id. None (a list
    // outside 1 to 3 has none, and so has a controller without its layer targets) is a KeyNotFoundException
    // naming the list and the id.
    FieldFilter* GetLayerObject(std::int32_t list, std::int32_t id) const;
    // The suffix joined to a perspective map's view name for the camera's follow target, and the key of the
    // value set to 0 on entry.
    static constexpr const char* kPerspectiveTargetSuffix = "_tilt";
    static constexpr const char* kPerspectiveValueKey = "pivotHeight";

    // --- the eight callbacks the field scene controller installs ---
    std::function<void()> onMenuRequest;
    std::function<void(std::int32_t, bool)> onSceneState6Request;
    std::function<void()> onSceneState16Request;
    std::function<bool(bool abort)> onStepEnded;
    std::function<void(std::function<void()>)> onAfterStop;
    std::function<void(std::int32_t)> onInputTableSource;
    std::function<bool()> isWalking;
    std::function<void()> onMapReady;
    // Called with each map object, in order, at the very end of a map entry; none by default.
    std::function<void(eng::Component&)> mapObjectEntered;

    // Names given to the made objects.
    static constexpr const char* kRidingVehicleName = "RidingVehicle";
    static constexpr const char* kKeyedActorName = "KeyedActor";
    static constexpr const char* kExtraActorNameFormat = "ExtraActor{}";
    static constexpr const char* kPartyActorName = "PartyActor";
    static constexpr const char* kLeaderName = "Leader";
    // The extra-actor slots scripts address as -1030 to -1032.
    static constexpr std::int32_t kExtraActorCount = 3;
    // The party actor slots.
    static constexpr std::int32_t kPartySlotCount = 4;
    // Where a map without the entrance object puts the player (map pixels, layer, direction bits).
    static constexpr float kDefaultEntranceX = 512.0f;
    static constexpr float kDefaultEntranceY = 688.0f;
    // The battle transition used when a battle names none.
    static constexpr std::int32_t kDefaultTransitionId = 1;

    // --- the field camera's re-skins, queries, panel record, walk guide and small forwarders
    //     (FieldMapControllerWarps.cpp) ---
    // The configuration answers of the build variant (re-skin rows and colours, area reports, hidden
    // panels); the default is installed.
    std::shared_ptr<ConfigProvider> configProvider = std::make_shared<ConfigProvider>();
    // Plays the warp's arrival effect on the player; none: no effect.
    std::shared_ptr<RenderEffectPlayer> effectPlayer = std::make_shared<RenderEffectPlayer>();
    RenderEffectContext& GetEffectContext() { return effectContext_; }
    // The guide of a walk to a target, on maps that have one; none: its calls are skipped.
    std::shared_ptr<WalkGuide> walkGuide;
    // The actor of the script id shows the character rows the configuration names for the variant (the
    // second row's graphic as its appearance source, with the variant's colour from the appearance table
    // when there is one); nothing changes when it already shows the first row. An id that names no actor
    // is an ArgumentException carrying it, an unknown variant one carrying the variant; a variant missing
    // from the appearance table is a KeyNotFoundException.
    void ReskinActor(std::int32_t actorId, std::int32_t variant);
    static constexpr const char* kUnknownVariantText = "The configuration knows no re-skin variant ";
    // The first live map object (not the player) standing on the player's tile; null for none.
    FieldActor* GetPlayerMapObject() const;
    // The map-object record (the field event row) of the data id of the map object the player stands on;
    // the row of id 0 when it stands on none or the object has no data.
    const MasterRecord* GetPlayerObjectRecord() const;
    // The point value of the map object the player stands on, its third member replaced by the object's
    // count when that is above 0; none without an object or a value.
    std::optional<std::array<std::int32_t, 3>> GetPlayerObjectValue() const;
    // The area panel takes the panel row of the id from the display's panel table, then refreshes; nothing
    // when it shows that panel already; a missing row is one warning naming it, nothing changes.
    static void ApplyPanelRecord(std::int32_t panelId);
    // A forced talk target whose record is path-gated is handed its mode and dropped; any other is cleared;
    // answers the display's refreshed state (false without a display).
    bool RefreshForcedTalkTarget();
    // The camera rig (while its follow is on) places itself on its target plus the scroll offset, clamped
    // to the map.
    void FollowScroll();
    // The view objects laid out for where the main and map cameras stand now (LayOutViewObjects); the
    // cameras are not moved.
    void ClampToMap();
    void HoldWalkGuide();
    void AdvanceWalkGuide();
    void CancelWalkGuide();
    // The current area's settings applied again (EnterArea of the current one, at once).
    void ReapplyArea();
    // The map view rendered for the target at the scale (CaptureMap with the capture camera's own mask, the
    // loop flags kept); the caller destroys the texture.
    eng::RenderTexture* RenderView(eng::Object* target, float scale);
    eng::RenderTexture* RenderViewReduced(eng::Object* target) {
        return RenderView(target, kReducedViewScale);
    }
    static constexpr float kReducedViewScale = 0.73f;
    // The actor takes the two values and the layer materials; answers whether its values changed.
    bool ApplyActorLayerMaterials(FieldActor& actor, std::int32_t a, std::int32_t b);

    // --- the field camera's rendering forwarders (FieldMapControllerForwarders.cpp) ---
    // Each layer call goes to the first half of the map view, then to the second: the layer renderers of the
    // flat and the tilted view (null before the views are made).
    MapObjectLayerRenderer* GetLayerRendererA() const;
    MapObjectLayerRenderer* GetLayerRendererB() const;
    MapLayerMaterials& GetLayerMaterialsA() { return *layerMaterialsA_; }
    MapLayerMaterials& GetLayerMaterialsB() { return *layerMaterialsB_; }
    // The entry (a, b) is the object layer of id a and kind b, which scrolls with the flag at the speeds x,
    // y; a half without it throws (the second is then left unchanged). The floats and colours go to the
    // object layers of the shader; the tint is the second chunks' colour (only while a renderer is active).
    void SetLayerEntryValues(std::int32_t a, std::int32_t b, bool flag, float x, float y);
    void ApplyLayerFloats(const std::string& shaderName, const std::map<std::int32_t, float>& floats);
    void ApplyLayerColours(const std::string& shaderName, const std::map<std::int32_t, eng::Color>& colours);
    void ApplyLayerTint(const eng::Color& tint);
    void SetMaterialEntries(const std::string& key, std::int32_t number, float value);
    void SetMaterialEntriesFiltered(const std::string& key, std::optional<std::int32_t> number, float value);
    // Both sets are asked; true when either answers true.
    bool TestMaterialEntries(const std::string& key, std::int32_t number);
    using LayerFilter = std::optional<std::vector<std::int32_t>>;
    // The values go to both halves' materials and to the materials of every registered object's renderers
    // (drawn on its game object's layer).
    void SetShaderColours(const std::string& shaderName, const std::map<std::int32_t, eng::Color>& colours,
                          const LayerFilter& layerFilter);
    void SetShaderFloats(const std::string& shaderName, const std::map<std::int32_t, float>& floats,
                         const LayerFilter& layerFilter);
    void SetShaderKeyword(const std::string& shaderName, const std::string& keyword, bool enabled,
                          bool toLayers, bool toObjects, const LayerFilter& layerFilter);
    // Every registered object's renderers' materials run the callback with the object's layer.
    static void ApplyMaterialCallback(
        const std::function<void(eng::Material&, std::int32_t layer)>& callback);
    // The view texture's captures (second drawing mode while secondMode is not 0).
    TextureCapture& GetTextureCapture() { return *textureCapture_; }
    std::int32_t secondMode = 0;
    bool Capture(eng::Object* object);
    bool CaptureArea(eng::Object* start, eng::Object* end);
    void ResetCapture();
    void DrawCapture(eng::Object* object, float x, float y, std::int32_t count, eng::Object* extra = nullptr);
    // The display's map panel: off, the map (set up with this controller, its area state and the panel
    // object, shown by the map's perspective flag) or the alternate panel; each answers the display's answer
    // (false without a display).
    bool SetPanelModeOff();
    bool SetPanelModeMap();
    bool SetPanelModeAlternate();
    // The perspective camera's forwarders: its target by key (and its bounds), a keyed value, a float for
    // its first listener (nothing without a camera); the others are a NullReferenceException without one.
    void SetPerspectiveTarget(const std::string& key, std::int32_t setting);
    void SetPerspectiveValue(const std::string& key, float value);
    void SetPerspectiveFloat(float value);
    // The perspective state's mode (0 collects the state's ids again).
    void SetPerspectiveMode(std::int32_t mode) { perspectiveState.SetMode(mode); }
    std::int32_t GetPerspectiveMode() const { return perspectiveState.GetMode(); }
    PerspectiveState perspectiveState;
    // RenderView, then the perspective camera (when there is one) scales its view by the same factor.
    eng::RenderTexture* RenderViewScaled(eng::Object* target, float scale);
    // The object the map panel is drawn on; none until the view objects give one.
    eng::Ref<eng::GameObject> panelObject;
    // Every area object of the current map whose kind is not 1 and whose actor is alive is switched on or
    // off.
    void SwitchMapObjects(bool on);

    // --- placed objects, the ridden object and the view objects (FieldMapControllerActors.cpp) ---
    // Once, at the field's start-up: an actor for each row of the run's placement table that has none yet
    // (its map object's data id the row id), hidden and kept with the placed objects, each with its
    // companion (MakePlacedCompanions); nothing without the builder's actor prefabs.
    void CollectPlacedObjects();
    static constexpr const char* kPlacedActorName = "PlacedActor";
    // What the direction mover carries (a ridden extra actor); empty when it carries nothing.
    struct RiddenObjectHolder {
        eng::Ref<FieldActor> carried;
    };
    RiddenObjectHolder& GetRiddenObjectHolder() { return riddenHolder_; }
    // The graphic row of the carried object while it is a live extra actor with a graphic; -1 otherwise.
    std::int32_t GetRiddenGraphicId() const;

    // --- the camera shake, the map list and the area's interactive object (FieldMapControllerRoutines.cpp)
    // --- On a map with the perspective flag the camera script shakes the view (script 2).
    void ShakeCameraIfPerspective();
    static constexpr std::int32_t kShakeCameraScript = 2;
    // A map-list hand-over: the target map, the entry's key and the value.
    struct MapListArgument {
        std::int32_t targetMapId = 0;
        std::string key;
        std::int32_t value = 0;
    };
    // The current map's link points, its map-list entries: the map links the builder made (taken from the
    // map as it is entered).
    std::vector<std::shared_ptr<MapLinkPoint>> mapListEntries;
    // The map-list provider: the map history, the target map, the value, the current map and the link point;
    // it pushes the point (MapHistoryStack::PushFrom) or pops the top entry.
    std::function<void(MapHistoryStack&, std::int32_t, std::int32_t, std::int32_t, const MapLinkPoint&)>
        mapListProvider;
    // Nothing without the target's map or group row; a group of kind 0 clears the map history; otherwise the
    // first link point of the current map whose key is the argument's goes to the map-list provider.
    void ApplyMapListEntry(const MapListArgument& argument);
    // The current area's interactive object (its actor) used with the area state's pending request (taken),
    // the player then holding nothing; false without a pending request or an object.
    bool UseAreaObjectPending();
    // The area state keeps the object's pending value, the object is used with the value and the player
    // holds it; false without an object.
    bool UseAreaObject(std::int32_t value);

    // --- the saved location's apply and the display's bindings (FieldMapControllerLocation.cpp) ---
    // The area state tells the display each area that becomes current.
    void BindAreaChangeHandler();
    // A saved game applied: the load request made from the saved location becomes the controller's, the
    // graphics are refreshed, the builder goes to mode 0, the field forgets the map, the keyed actors park.
    void ApplySavedLocation(std::shared_ptr<MapLoadRequest> request);

    // --- the placed objects' companions (FieldMapControllerPlacedMembers.cpp) ---
    // The companion object the map builder makes for each placed object CollectPlacedObjects makes (an
    // object actor under the scene's root, hidden); map entry gives them to the perspective camera as
    // targets.
    const std::vector<eng::Ref<FieldActor>>& GetPlacedObjectsExtra() const { return placedObjectsExtra_; }
    void MakePlacedCompanions(const std::vector<FieldActor*>& placed);
    static constexpr const char* kPlacedCompanionName = "PlacedCompanion";

    // --- the view modes (FieldMapControllerViewModes.cpp) ---
    // The kinds of the keyed actors' objects the perspective camera tracks while a tilted mode is on.
    static constexpr std::array<std::int32_t, 3> kPerspectiveTargetKinds{3, 8, 7};
    // Mode 1 at once: the main camera sized for screen layer 4, the tilted map view shown at the rig in
    // place of the flat one, the display mode 1, the tracked keyed actors and the player given to the
    // perspective camera (projection 1), the map objects' layer textures from the tilted camera pairs, the
    // scroll for the current area's graphic, the layer targets told, the rig's follow off, the hub's
    // perspective listener (when one is installed) told with the area rules' perspective value of the
    // current area (area 1 without one), layer 4 scaled 1.0 through camera 11 and the view objects gathered
    // again.
    void EnterPerspective();
    // EnterPerspective, then mode 2: the scroll for the area's graphic again (now with the zoomed view's
    // stand-in), the pad walking handler, projection 2, no tilt range, a full zoom blend, layer 4 scaled
    // 0.73 and the player facing where it faces.
    void EnterPerspectiveZoomed();
    // Mode 0 at once: the main camera sized for screen layer 1, the flat view shown in place of the tilted
    // one, display mode 0, the tracked actors and the player released and the camera reset, the flat layer
    // textures, the map's layers and every actor's view flag on, the rig's follow on, the pad walking
    // handler and the view objects gathered again.
    void LeavePerspective();
    // After an area change: kind 1, or any kind on a perspective view map, focuses the camera on the
    // player and starts its transition into the tilted (kind 1) or zoomed view; any other kind elsewhere
    // leaves the tilted view. The player then stands on the centre of its tile facing up.
    void RefreshPerspectiveForArea(std::int32_t kind);
    // After a load: in a tilted mode on an area of kind 3 or 8 whose cell does not allow stopping the
    // camera only blends back; otherwise the zoomed view, and for map mode 2 the player snapped to its tile.
    void RestoreViewAfterLoad(std::int32_t mode);
    // The view flag of the keyed actors, the riding vehicle, the party actors and the map objects' actors.
    void SetAllActorsViewFlag(bool flag);
    // The tilted view's settings as area entry and scripts set them: the camera's parameter; its blend (when
    // there is a camera); its field of view; its camera's local position and its map plane's width (each
    // returning the value before; the width zero without a camera); and, after a stop, the zoom change by
    // whether the player may stop on the current area's cell. A missing camera is a null reference where a
    // camera is needed.
    void ApplyPerspectiveParameter(float value);
    void SetPerspectiveBlend(float blend);
    void SetPerspectiveFov(float fieldOfView);
    eng::Vector3 SetPerspectiveCameraOffset(const eng::Vector3& position);
    eng::Vector3 SetPerspectiveScaleX(float x);
    void ShowCellAllowedState();
    // The float setting of the perspective camera's registered target at the index: 0 without a camera or
    // such a target; setting it does nothing without either.
    float GetTargetSetting(std::int32_t index) const;
    void SetTargetSetting(std::int32_t index, float value);
    // What reports the screen divisor a view scale is shown with.
    class ViewScaleTarget {
    public:
        virtual ~ViewScaleTarget() = default;
        virtual std::int32_t GetDivisor() const = 0;
    };
    // The view scaled: the view size is screen layer 1's height by that height times the aspect (at most
    // 64/27, the widest view shown). In a tilted mode the perspective camera takes the scale and the tilted
    // map view a square of twice the view's diagonal times the scale; in mode 0 the flat map view takes the
    // view size times the scale, and the screen shows layer 1 at (1, 1) x height x scale / divisor, centred.
    // Both views centre on the rig's follow target plus the scroll, offset by the target's display point
    // plus the scroll.
    void ApplyViewScale(const ViewScaleTarget& target, float scale);

    // --- the view objects' display places (FieldMapControllerDisplay.cpp) ---
    // The current map's parallax factor by game object layer (a missing layer draws unscaled); none until
    // the map data gives them.
    std::map<std::int32_t, eng::Vector2> viewLayerFactors;
    // The displays of the player and the live actors among the map objects (each given one the first
    // time), gathered with the view objects.
    void CollectDisplayObjects();
    const std::vector<eng::Ref<ViewObjectDisplay>>& GetDisplayObjects() const { return displayObjects_; }
    // Every gathered display placed for the main field camera (camera 00, else the rig) and its marker for
    // the map camera (camera 13, else the main one): ViewObjectLayout over the current map, its loop axes,
    // the rig's vertical offset and the player's side of the map; nothing without the rig, the player or a
    // current map.
    void LayOutViewObjects();

    // --- map-object views and the map-object set-up's callbacks (FieldMapControllerObjectViews.cpp) ---
    // The master rows the set-up callbacks read, by row id.
    using MasterRowTable = std::map<std::int32_t, const MasterRecord*>;
    // Called by the map-object set-up with (map object id, row id).
    using ObjectSetUpCallback = std::function<void(std::int32_t objectId, std::int32_t rowId)>;
    MapObjectDirectory& GetObjectDirectory() { return objectDirectory_; }
    // A view made ahead of its map object: kept under the object id and waiting among the pending views.
    void AddPendingView(std::int32_t objectId, FieldObjectView& view);
    const std::map<std::int32_t, eng::Ref<FieldObjectView>>& GetViewsById() const { return viewsById_; }
    const std::vector<eng::Ref<FieldObjectView>>& GetPendingViews() const { return pendingViews_; }
    // The linked character rows of the map objects; an empty one is installed.
    std::shared_ptr<MapLinkSource> linkSource = std::make_shared<MapLinkSource>();
    // Nothing unless the table holds the row and a view waits under the row's int column 1; then that view
    // is attached to the object (its flag cleared, its collider a trigger) and leaves the pending views.
    ObjectSetUpCallback MakeAttachExistingView(MasterRowTable rows);
    // Nothing unless the table holds the row; then the object gets the row's character object (group text
    // column 0, its name in lower case, keyed by int column 2), its group is kept loaded, and the link
    // source's two linked rows give the linked character objects (none for an id of 0 or less; a positive
    // id without a row is a KeyNotFoundException naming it).
    ObjectSetUpCallback MakeCreateObjectView(MasterRowTable rows);

protected:
    static TaskPtr DoneStep();

    std::int32_t viewMode_ = 0;

private:
    // Where the registered members stand, for the questions about a place; it follows the registry itself.
    mutable ActorOccupancyIndex occupancy_;
    IFieldKeyGuide* keyGuide_ = nullptr;
    IFieldKeyGuide* mapKeyGuide_ = nullptr;
    bool HasActorPrefabs() const;
    void SetUpCameras();
    void ReleaseCameras();
    template <class View>
    View* CreateMapView(eng::Transform* parent, const eng::Vector2& size);
    // A layer renderer on an object of its own under the parent, initialised with the view size.
    template <class Renderer>
    Renderer* CreateLayerRenderer(eng::Transform* parent, const eng::Vector2& viewSize);
    // An actor of the builder's actor prefab, or the given actor, named and (when hide) hidden.
    FieldActor* MakeObjectActor(const std::string& name, bool hide);
    FieldActor* NameActor(FieldActor* actor, const std::string& name, bool hide);
    // Entering at a saved place: a saved leader slot outside the formation is named once and falls back.
    void CheckSavedLeaderSlot();
    // The second half of SetUpMap: where the player and the vehicle stand.
    void PlacePlayer(const std::vector<eng::Ref<eng::Component>>& children, const std::string& previousFirst,
                     const std::string& previousSecond);
    void EnableCameraPairs(const FieldEntity& map);
    void RegisterObject(eng::Component* object);
    // Registers the three roles with the event manager and the four with the field event host; Release
    // clears them.
    void RegisterRoles();
    void UnregisterRoles();
    void RunDeferredRequest(FieldActor& player);

    std::vector<Request> activeRequests_;
    std::vector<Request> finishedRequests_;
    std::shared_ptr<MapLoadRequest> loadRequest_;
    std::shared_ptr<FieldMapBuilder> builder_;
    eng::Ref<FieldActor> player_;
    eng::Ref<FieldActor> vehicle_;
    eng::Ref<FieldActor> ridingVehicle_;
    std::vector<eng::Ref<FieldActor>> extraActors_;
    std::vector<eng::Ref<FieldActor>> partyActors_;
    std::vector<eng::Ref<FieldActor>> placedObjects_;
    eng::Ref<eng::Component> leaderObject_;
    FieldEventHost* host_ = nullptr;
    eng::Ref<eng::Transform> rootTransform_;
    eng::Ref<eng::Transform> viewParent_;
    eng::Ref<MapViewLayer> flatMapView_;
    eng::Ref<MapViewLayer> tiltMapView_;
    eng::Ref<MapViewLayer> pointMapView_;
    eng::Ref<MapViewLayer> fixedMapView_;
    std::shared_ptr<MapViewData> flatMapViewData_;
    std::shared_ptr<MapViewData> tiltMapViewData_;
    std::shared_ptr<MapViewData> fixedMapViewData_;
    eng::Ref<MapCameraRig> cameraFollow_;
    std::unique_ptr<FieldMoveManager> moveController_;
    std::unique_ptr<TalkTargetTracker> directionMover_;
    std::unique_ptr<AreaAnimationMap> tileMarkers_;
    std::unique_ptr<MapRecordIdLists> mapIdLists_;
    std::unique_ptr<ConditionLookTable> conditionLooks_;
    std::unique_ptr<AltitudeSequence> areaEffectDriver_;
    std::unique_ptr<BackgroundColorController> backgroundColor_;
    std::unique_ptr<MapHistoryStack> mapListState_;
    float mainAltitude_ = 0.0f;
    std::vector<eng::Ref<eng::Component>> mapObjects_;
    std::vector<eng::Ref<actors::FieldTrigger>> mapTriggers_;
    std::vector<eng::Ref<FieldStepListener>> mapStepListeners_;
    std::vector<eng::Ref<FieldMapMarker>> mapMarkers_;
    std::vector<eng::Ref<FieldActorView>> viewObjects_;
    std::vector<eng::Ref<eng::Component>> areaObjects_;
    std::vector<std::function<void(FieldActor*)>> stepListeners_;
    std::int32_t currentMapKey_ = 0;
    std::vector<std::int32_t> mapKeySet_;
    std::string entranceCaptionKey_;
    std::int32_t entranceKind_ = 0;
    // The player was put at the load request's saved place (not an entrance): the map's steps restore the
    // saved encounter count and history.
    bool enteredAtSavedPlace_ = false;
    bool inputLocked_ = false;
    bool stepLocked_ = false;
    FieldScriptRequests scriptRequests_;
    // A text sequence this field started plays (ShowTextPanel) and is closed once it has finished.
    bool textSequencePlaying_ = false;
    bool firstMapPending_ = true;
    // A script's map object action runs: its end returns the field to the event state.
    bool scriptedObjectAction_ = false;
    // Run and dropped after the next area change (RefreshAreaActions).
    std::function<void()> pendingHandle_;
    bool followListenersAdded_ = false;
    eng::Vector2 scrollPosition_;
    eng::Vector2 scrollFrom_;
    eng::Vector2 scrollTo_;
    float scrollDuration_ = 0.0f;
    float scrollElapsed_ = 0.0f;
    std::function<eng::Vector2(float)> scrollCurve_;
    std::map<std::int32_t, eng::Ref<FieldActor>> actorsByKey_;
    std::shared_ptr<MapStateRecord> mapState_;
    // What the layer cue commands last set (FieldMapControllerLayerCues.cpp).
    MapLayerCues layerCues_;
    std::optional<eng::Vector3> snappedView_;
    std::int32_t selectedCharacterNumber_ = 0;
    char lastViewAction_ = 0;
    std::string namedState_;
    std::int32_t loaderCharacterId_ = 0;
    // What the party, map transfer and field object event commands set (FieldMapControllerTransfers.cpp).
    std::int32_t partyRefreshCount_ = 0;
    StoredLocationList storedLocations_;
    std::int32_t fieldMode_ = 0;
    eng::Ref<eng::GameObject> objectEventTarget_;
    std::optional<std::int32_t> eventValue_;
    std::function<void()> deferredRequest_;
    std::shared_ptr<FieldActor::Listener> deferListener_;
    bool musicStopped_ = false;
    // Transports (FieldMapControllerTransports.cpp).
    void InitializeAreaState();
    void ReleaseAreaState();
    std::unique_ptr<TransportManager> areaState_;
    std::unique_ptr<TransportMapView> transportView_;
    // Steps, encounters and control (FieldMapControllerSteps.cpp).
    std::unique_ptr<EncounterChecker> encounterChecker_;
    std::unique_ptr<FieldStepController> stepController_;
    // The current map's damage floors (none for a map without a floor part), registered with the steps.
    std::unique_ptr<DamageFloorHandler> floorHandler_;
    // Made by Initialize, cleared and dropped by Release.
    std::unique_ptr<MemberHookTable> memberHooks_;
    // The current map's object touches, handed to the step controller.
    std::unique_ptr<FieldObjectTouchHandler> touchHandler_;
    void SetUpFloorHandler();
    // Starts the events of the map objects with a contact tracker the player stands next to.
    std::unique_ptr<ContactTriggerChecker> contactChecker_;
    std::vector<eng::Ref<FieldControlHandler>> controlHandlers_;
    // The on-screen display as the steering handlers of slots 4 to 7 use it; it lives as long as the
    // controller, its window 12 callbacks as long as the handlers.
    std::shared_ptr<MapGraphicsSteeringHud> steeringHud_;
    std::vector<std::function<void()>> controlListeners_;
    std::shared_ptr<FieldActor::Listener> stepEndListener_;
    eng::Ref<FieldActor> steppingPlayer_;
    std::vector<eng::Ref<FieldActor>> boundToPlayer_;
    // The area's two offered actions while the paired choice is open (FieldMapControllerArea.cpp).
    // Extra actors and object bookkeeping (FieldMapControllerActors.cpp); the step callbacks, the done ids
    // and the contact sources dropped on release.
    void ReleaseStepTriggers();
    std::vector<std::int32_t> doneObjectIds_;
    // The perspective camera, motion tasks, layer targets and camera script
    // (FieldMapControllerPerspective.cpp).
    void InitializePerspective();
    void ReleasePerspective();
    // Map entry's perspective steps: the camera's target and value on a perspective map, the motion tasks'
    // per-map switches, the layer targets registered, and the area rules told of this controller.
    void SetUpPerspectiveForMap(const FieldEntity& map);
    eng::Ref<PerspectiveFieldCamera> perspectiveCamera_;
    std::unique_ptr<ViewMotionTasks> perspectiveRig_;
    std::unique_ptr<FieldFilterManager> layerTargets_;
    std::unique_ptr<CameraScript> cameraScript_;
    std::unique_ptr<LiftTravelSequencer> liftTravel_;
    float turnRate_ = 0.0f;
    float climbRate_ = 0.0f;
    // The field camera's ridden object and view objects (FieldMapControllerActors.cpp).
    RiddenObjectHolder riddenHolder_;
    // The field camera's own parts (FieldMapControllerWarps.cpp, FieldMapControllerForwarders.cpp).
    RenderEffectContext effectContext_;
    std::shared_ptr<MapLayerMaterials> layerMaterialsA_ = std::make_shared<MapLayerMaterials>();
    std::shared_ptr<MapLayerMaterials> layerMaterialsB_ = std::make_shared<MapLayerMaterials>();
    std::shared_ptr<TextureCapture> textureCapture_ = std::make_shared<TextureCapture>();
    std::vector<eng::Ref<ViewObjectDisplay>> displayObjects_;
    std::vector<eng::Ref<FieldActor>> placedObjectsExtra_;
    // The map-object views (FieldMapControllerObjectViews.cpp).
    MapObjectDirectory objectDirectory_;
    std::map<std::int32_t, eng::Ref<FieldObjectView>> viewsById_;
    std::vector<eng::Ref<FieldObjectView>> pendingViews_;
    // The area state's answers the graphics ask for (FieldMapControllerGraphics.cpp).
    bool IsAreaKindOne() const;
    bool HasCurrentArea() const;
    std::int32_t GetCurrentAreaGraphicId() const;
    void SetAreaLeaderGraphic(const std::shared_ptr<const FieldGraphic>& graphic);
};

}  // namespace game
