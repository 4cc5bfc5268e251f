#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/movement/FieldMapServices.h"

namespace game {

class FieldActor;
class FieldEntity;
class FieldMapBuilder;
class GroupMember;
class MapCameraRig;
class MapLayerMaterials;
class MapLoadRequest;
class MapViewLayer;
class MarkerLayer;
class MarkerObject;
class OverrideTargetSet;
class PerspectiveFieldCamera;
class SmoothFollower;

// The map view of the catalogue mode, which its mode controller owns and drives: it loads an area map through
// the field's map loader and builder, arranges the cameras and three map views for it, makes the cursor the
// player moves over the map and the proxy actor, builds one marker object per catalogue marker (per area,
// under its own holder), places and shows the markers of one area, plays the map's music, follows the camera
// target, switches the flat and tilted display, scrolls, wraps looping maps and selects the marker under the
// cursor. Its map coordinates are the field's (FieldMapServices): tile (x, y) of a W x H map centres at
// ((x - W/2) x 16 + 8, (H/2 - 1 - y) x 16 + 8). Set-up: Init, CreateViews, CreateActors, BuildMarkerSets
// once; per map visit SetLoadRequest, LoadMapRoutine, OnMapLoaded, PlayMapMusicRoutine, then Update once a
// frame (after ObjectGroupRegistry::NotifyActiveC), and Suspend, HideLayerGroups and ReleaseMap. Main thread
// only.
class MapSceneSetup : public FieldMapServices {
public:
    static constexpr const char* kProxyName = "CatalogueProxy";
    static constexpr const char* kMarkerSetPrefix = "MarkerSet";
    static constexpr const char* kNoRequestError = "MapSceneSetup: a map load needs a load request";
    // The follow target name (after the map's name) and value key of the tilted display: the field's.
    static constexpr const char* kTiltTargetSuffix = "_tilt";
    static constexpr const char* kTiltValueKey = "pivotHeight";
    // The widest view aspect (64/27) and the sorting layer and facing of a cursor without an entrance.
    static constexpr float kMaxViewAspect = 64.0f / 27.0f;
    static constexpr std::int32_t kDefaultLayer = 9;
    static constexpr std::int32_t kDefaultDirection = 4;
    static constexpr std::int32_t kAnimationLayer = 19;
    static constexpr float kNearbyDistance = 2.0f;
    static constexpr float kMusicFadeSeconds = 0.4f;

    using Ease = std::function<float(float)>;
    using MarkerSelected = std::function<void(MarkerObject*)>;

    MapSceneSetup();
    ~MapSceneSetup() override;
    MapSceneSetup(const MapSceneSetup&) = delete;
    MapSceneSetup& operator=(const MapSceneSetup&) = delete;

    // --- set-up (once) ---
    void Init(eng::GameObject* owner, FieldMapBuilder* mapBuilder);
    void CreateViews(eng::Transform* parent);
    void CreateActors();
    void CreateCursor();
    void CreateProxy();
    // One holder object and marker set per area key of the catalogue's layers; a repeated key is an
    // ArgumentException.
    void BuildMarkerSets(const std::map<std::int32_t, std::unique_ptr<MarkerLayer>>& layers);

    // --- map loading and area ---
    void SetLoadRequest(std::shared_ptr<MapLoadRequest> request, std::int32_t area);
    // Loads the request's map with the common assets and builds it; ArgumentException before anything loads
    // without a request. A load that fails ends the routine with one error naming the map.
    eng::Routine LoadMapRoutine();
    eng::Routine PlayMapMusicRoutine();
    void ShowArea(std::int32_t area);
    void PlaceMarkers(FieldEntity& map, std::int32_t area);
    void ApplyMarkerGraphics();

    // --- conversions (the field's) ---
    eng::Vector3 TileToWorld(float tileX, float tileY, std::int32_t layer) const;
    static eng::Vector3 TileToWorldOnMap(const eng::Vector3& tile, std::int32_t width, std::int32_t height);
    std::int32_t GetMapWidth() const;
    std::int32_t GetMapHeight() const;
    eng::Rect GetLoopBounds() const;
    // The loop bounds of a W x H map with the flip factors (0 or 1 each): zero extent on an axis that does
    // not loop.
    static eng::Rect LoopBoundsOf(std::int32_t width, std::int32_t height, std::int32_t fx, std::int32_t fy);
    // The mode-zero view's size for screen layer 1's height and the view aspect (at most 64/27).
    static eng::Vector2 ViewSizeOf(float layerHeight, float aspect);
    // As the field's map services: the map size, and the loop bounds as the loop rectangle.
    eng::Vector2Int GetMapSize() const override { return {GetMapWidth(), GetMapHeight()}; }
    eng::Rect GetLoopRect() const override { return GetLoopBounds(); }
    std::vector<RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return {};
    }
    using FieldMapServices::TileToWorld;

    // --- camera, perspective and registry forwards ---
    void SetRigFlag(bool flag);
    void SetPerspectiveTarget(const std::string& name, std::int32_t setting);
    void SetPerspectiveValue(const std::string& key, float value);
    void SnapFollower();
    void ReleaseMaterials();
    static void NotifyActiveObjects();
    void RefreshViews(bool refresh);
    // The actor takes its floor layer's slot of mode zero's layer materials (the flat view's settings).
    void ApplyLayerMaterials(FieldActor& actor);
    void SetLayerGroupsActive(bool active);
    void HideLayerGroups();
    bool ReleaseMap();
    bool FadeOutMusic();
    bool TryPlayMusic(std::int32_t id);
    void RegisterCursor();
    // The object group registry's member standing for a scene object: the object itself when it is one,
    // else the member on its game object; a field actor without one is given the field's member, as the map
    // builder gives its own actors. Null for an object that takes no part (no member, no actor).
    static GroupMember* MemberOf(eng::Component& object);
    // Registers the members of the objects in order, each once: one the registry holds already, or one
    // listed twice, is not listed again.
    static void RegisterObjects(const std::vector<eng::Component*>& objects);
    bool Suspend();
    void Dispose();

    // --- arrival and every frame ---
    bool OnMapLoaded();
    void SetUpLoadedMap();
    // No id: the cursor; 0: the proxy (which takes over the previous target's looks and place); another id:
    // the first actor of that object number, or none.
    void SetCameraTarget(std::optional<std::int32_t> actorId);
    void SwitchMode(std::int32_t mode, float seconds);
    void EnterModeOneIfTilted();
    void EnterModeZero();
    void EnterModeOne();
    void CollectWrapObjects();
    void Update();
    float StepScroll();
    void UpdateWrapDisplay();
    void UpdateSelection();

    FieldEntity* GetCurrentMap() const;
    FieldActor* GetCursor() const;
    FieldActor* GetProxy() const;
    SmoothFollower* GetFollower() const { return follower.get(); }
    MarkerObject* GetSelectedMarker() const;
    const std::map<std::int32_t, std::unique_ptr<OverrideTargetSet>>& GetMarkerSets() const {
        return markerSets;
    }
    MapViewLayer* GetModeZeroView() const;
    MapViewLayer* GetModeOneView() const;
    MapViewLayer* GetAuxView() const;

    eng::Ref<eng::Transform> root;
    std::shared_ptr<MapLoadRequest> loadRequest;
    FieldMapBuilder* builder = nullptr;
    eng::Ref<MapCameraRig> cameraRig;
    std::vector<eng::Ref<FieldActor>> actors;
    std::int32_t viewMode = 0;
    eng::Ref<FieldActor> proxyActor;
    eng::Ref<FieldActor> cursor;
    eng::Ref<PerspectiveFieldCamera> perspectiveCamera;
    eng::Ref<MapViewLayer> modeZeroView;
    std::shared_ptr<MapLayerMaterials> modeZeroMaterials;
    eng::Ref<MapViewLayer> modeOneView;
    std::shared_ptr<MapLayerMaterials> modeOneMaterials;
    eng::Ref<MapViewLayer> auxView;
    eng::Vector2 scrollOffset;
    eng::Vector2 scrollFrom;
    eng::Vector2 scrollTo;
    float scrollDuration = 0.0f;
    float scrollElapsed = 0.0f;
    std::vector<eng::Ref<FieldActor>> wrapObjects;
    Ease scrollEase;
    std::map<std::int32_t, std::unique_ptr<OverrideTargetSet>> markerSets;
    std::int32_t currentArea = 0;
    eng::Ref<MarkerObject> selectedMarker;
    std::unique_ptr<SmoothFollower> follower;
    MarkerSelected onMarkerSelected;
    bool markerGraphicsApplied = false;
    std::vector<eng::Ref<MarkerObject>> nearbyMarkers;
    // Whether the rig follows with the tilted display's flag (set by the mode switches).
    bool rigFlag = false;

private:
    void RequireMap(const char* step) const;
};

}  // namespace game
