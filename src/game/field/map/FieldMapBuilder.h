#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/field/map/MapEntityParts.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/debug/FieldRunLists.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {

class FieldActorView;
class FieldEffectRenderActor;
class FieldActorViewPool;
class FieldCharacterObject;
struct FieldGraphic;
class MasterData;
class MasterRecord;
class MapObjectLayer;
class MovingActorData;
struct MapTileGrid;
class SpriteAnimationPlayer;
struct MapCatalog;
struct MapEntityInfo;
struct MapObjectDef;
class FieldActor;
class FieldEntity;
class PerspectiveBillboard;
class FieldMapView;
class FieldMapViewLoader;
class FieldSpriteEffectManager;
class LoadStep;
class MapCatalogHandle;
class MapViewStep;
class MapLoadRequest;
class MapObjectFactory;
class MapRenderEffect;
struct MapTileInfo;
struct MapTileset;
class DecodedMapObject;
class EncounterGrid;
class EncounterGroup;
struct EncounterAreaSet;
struct MapPartRecord;

// The one object that turns requested maps into built maps and keeps every map it has built, so that walking
// back into a map reuses it. A load is the map loader's list of the builder's load steps (each called once
// per frame until it answers true); Update promotes finished catalogue and map view loads from the pending
// tables to the ready ones; a built map is held under its map name until DestroyMap, and ActivateMap makes
// one of them current (its root object active, the previous one's inactive).
//
// A load that cannot finish is a load error naming the map or the group: a catalogue whose text is missing or
// unreadable and a map view load that failed or did not find the map are recorded by Update (and the failed
// load forgotten) for the map loader to take; a step that needs a ready map view that is not there throws
// InvalidOperationException. Main thread only.
class FieldMapBuilder {
public:
    using Args = std::vector<std::any>;
    // The name of every map group's catalogue asset.
    static constexpr const char* kCatalogueAssetName = "catalog";
    // The suffix of the second, optional request made for each of a ready catalogue's assets.
    static constexpr const char* kCatalogueAssetSuffix = "_hd";
    // The name of an animated character group's animation text, and of an actor view group's model.
    static constexpr const char* kAnimationAssetName = "animation";
    // The extension a tile layer's image path carries and its asset name does not.
    static constexpr const char* kImageExtension = ".png";
    // Character group kinds: sprites only, or sprites with an animation document.
    static constexpr std::int32_t kPlainCharacters = 0;
    static constexpr std::int32_t kAnimatedCharacters = 1;
    // Where parked objects wait: the parking object's local position under the holder, and the world
    // position of a factory-made object until its owner places it.
    static constexpr const char* kParkingName = "MapBuilderParking";
    static constexpr eng::Vector3 kParkingPosition{30000.0f, 30000.0f, 0.0f};
    static constexpr eng::Vector3 kParkedPosition{30000.0f, 1000.0f, -1000.0f};

    // Takes an asset request the builder made instead of queueing it.
    using RequestCallback = std::function<void(std::shared_ptr<AssetLoadRequest>)>;
    using ComponentList = std::vector<eng::Ref<MapObjectComponent>>;

    FieldMapBuilder();
    virtual ~FieldMapBuilder();
    FieldMapBuilder(const FieldMapBuilder&) = delete;
    FieldMapBuilder& operator=(const FieldMapBuilder&) = delete;

    // The request a load step's arguments carry first; InvalidCastException when they carry none.
    static std::shared_ptr<const MapLoadRequest> RequestOf(const Args& args);

    // The load steps; true once done.
    bool QueueCommonAssets(Args& args);
    bool RunRequestHook(Args& args);
    bool PrepareMap(Args& args);
    bool WaitForPendingInits(Args& args);
    bool QueueMapObjectAssets(Args& args);
    bool QueueMapExtraAssets(Args& args);
    bool QueueEntityAssets(Args& args);
    bool CheckRequest(Args& args);

    // Asks for the group's catalogue unless it is pending or ready already.
    void RequestGroupDefinition(const std::string& group);
    // Starts the map view load of the name unless its view is ready; InvalidOperationException when the name
    // is already pending.
    void StartMapViewLoad(const std::shared_ptr<const MapLoadRequest>& request,
                          std::shared_ptr<MapCatalogHandle> catalogue, const std::string& mapName,
                          std::int32_t wrapMode);
    // Hands the step to the asset loader's initialisation queue and waits for it in WaitForPendingInits.
    void QueueInit(std::shared_ptr<LoadStep> step);
    std::size_t PendingInitCount() const { return pendingInits_.size(); }

    // --- asset requests, the character cache and look-ups ---

    // Requests each of the catalogue's assets (its name with the suffix; optional when a suffix is given).
    void QueueCatalogAssets(const MapCatalog& catalog, const char* suffix);
    // Queues the assets of every common map object and keeps the character groups they use loaded.
    void QueueCommonObjects();
    // One object's assets by its type; a request that is not queued is handed to onRequest.
    void QueueObjectAssets(MapObjectDef& record, const RequestCallback& onRequest);
    // The assets of every object of every layer of the set (actor view groups are recorded for release;
    // a type-12 object whose assets cannot be asked for is logged and skipped).
    void QueueObjectSetAssets(const MapEntityInfo& objects);
    void QueueEntityAssetsOf(const FieldMapView& view);
    // For every image layer of the map's tile map: an animated layer asks for its actor view group's model
    // (once per group, the group kept for release); otherwise its picture and every picture of its list; then
    // its paired asset. InvalidOperationException naming the layer when its tile mesh entry or the entry's
    // settings are missing, and naming the id when the animation has no row.
    void QueueMapObjectAssetsOf(const FieldMapView& view);
    // The tile mesh's extra assets, from the extra asset group (each recorded for release).
    void QueueMapExtraAssetsOf(const FieldMapView& view);
    // Requests the picture of the path (its file name without the extension) unless the shared tables
    // hold it.
    void QueueImage(const std::string& group, const std::string& path);
    static std::string ImageAssetName(const std::string& path);

    void RegisterPlainCharacterGroup(const std::string& group, const std::string& name,
                                     const RequestCallback& onRequest);
    void RegisterAnimatedCharacterGroup(const std::string& group, const std::string& name);
    // The group's kind, or none for a group not registered.
    std::optional<std::int32_t> GetCharacterGroupKind(const std::string& group) const;
    // The cached character object of the record's key (int column 1, or 2 with useColumn2) in the group,
    // made first when missing; null (with an error logged) for a group not registered.
    FieldCharacterObject* GetCharacterObject(const MasterRecord& record, const std::string& group,
                                             const std::string& name, bool useColumn2 = false);
    FieldCharacterObject* CreateCharacterObject(const std::string& group, const std::string& name,
                                                std::int32_t id, std::int32_t key, const std::string& label);
    // Registers the group as animated and caches the record's character (key int column 2); the group's
    // sprite and animation assets must be loaded (InvalidOperationException naming the group otherwise).
    void LoadCharacterObject(const MasterRecord& record, const std::string& group, const std::string& name);
    // The animation player of the group's sprite asset, or null when the asset is not loaded.
    std::shared_ptr<SpriteAnimationPlayer> LoadCharacterAnimation(const std::string& group,
                                                                  const std::string& name);
    std::size_t CachedCharacterCount(const std::string& group) const;
    // The graphic of a field-graphic row (its asset name and that name's lower-case key given): one per asset
    // name and variant (the row's int 2), made on first use.
    std::shared_ptr<const FieldGraphic> GetGraphic(const MasterRecord& row, const std::string& assetName,
                                                   const std::string& key);
    // The asset names the field's graphics used (each once, in first-use order).
    const std::vector<std::string>& GetUsedAssetNames() const { return t_->usedAssetNames; }
    void AddUsedAssetName(const std::string& name);

    void RecordGetRegistryAsset(const std::string& group, const std::string& name);
    // Unloads every recorded asset name and forgets them.
    void ReleaseLoadedAssets();
    const std::map<std::string, std::vector<std::string>>& GetLoadedAssetNames() const {
        return t_->loadedAssetNames;
    }
    // Keeps the loaded asset of the pair in the group's table.
    void LoadAssetIntoTable(const std::string& group, const std::string& name);
    // Null for a group without a table; KeyNotFoundException for a name its table lacks.
    eng::Object* GetTableAsset(const std::string& group, const std::string& name) const;
    const std::vector<std::string>& GetActorViewGroups() const { return t_->actorViewGroups; }

    // The components whose data object is of the type; none for no components.
    static ComponentList FindObjectsOf(std::int32_t type, const ComponentList& components);
    // The entrance (type 0) of the number; a warning when several match (the first is taken), an error
    // and null when none does.
    static MapObjectComponent* FindObject(const ComponentList& components, std::int32_t number);
    static std::int32_t GetObjectSortingLayer(const MapObjectComponent& component);
    static eng::Vector2Int GetObjectPosition(const MapObjectComponent& component);
    static std::int32_t GetObjectDirection(const MapObjectComponent& component);
    static void RefreshLayerObjects(const ComponentList& components);
    // Refreshes the default set's layer objects, then each key's.
    static void RefreshEntityLayers(const FieldEntity& entity);

    // The loaded asset of the pair as T, or null when it is not loaded (or of another type); the tile texture
    // and the extra asset of a name likewise in their fixed groups.
    template <class T>
    static T* GetRegistryAsset(const std::string& group, const std::string& name) {
        if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore() ||
            !ObjectRegistry::Instance().Contains(group, name) ||
            !AssetLoader::Instance()->IsLoadedByName(group, name))
            return nullptr;
        return AssetLoader::Instance()->GetByName<T>(group, name);
    }
    static eng::Texture* GetTileAsset(const std::string& name);
    static eng::Object* GetExtraAsset(const std::string& name);
    // The text asset the resource provider's catalogue holds under the key; none for no catalogue, an empty
    // key, a key it lacks or an asset that is not a text.
    std::optional<std::string> GetCatalogText(const std::string& key) const;

    // The actor view pool (made with the builder).
    FieldActorViewPool& GetActorViewPool() { return *actorViewPool_; }
    FieldActorView* GetActorView(const std::string& key, bool reuse, bool flag, std::int32_t order);
    void RefreshActorViews(bool keepOthers);

    // --- map object construction ---

    // The names of the objects made for types 22 and 29, and the render queue of the common characters'
    // shared material.
    static constexpr const char* kPlacedObjectName = "PlacedObject";
    static constexpr const char* kCentredObjectName = "CentredObject";
    static constexpr int kCommonCharacterQueue = 2455;

    // The data object of the record's type (its layer still 0).
    static std::shared_ptr<FieldObjectData> CreateDataObject(const MapObjectDef& record);
    // Where the object goes under its map's root: its own position while its pixel position lies on the map
    // (0 <= x/16 < width, 0 < y/16 <= height), else the parking object's x and y with its own z.
    eng::Vector3 ComputeLocalPosition(const FieldEntity* map, const FieldObjectData& data) const;
    // Builds one map object by its type under the parent and appends its component; null (and nothing
    // appended) for a type without a recipe. The layer gives the sorting layer and the trigger size.
    MapObjectComponent* BuildObjects(FieldEntity* map, ComponentList& components,
                                     const std::shared_ptr<MapObjectDef>& record, eng::GameObject* parent,
                                     const MapObjectLayer* layer, const MapTileGrid* mesh, bool flag);
    // The map object actor kinds (FieldMapBuilderMapObjects.cpp): the record of such a type (null for
    // another), and the object of such a record, its actor set up from it (null for another type, nothing
    // appended); an error of the actor's set-up fails the build. The picture of a still object with a sprite
    // id is the texture of the map's group its appearance names (an error naming it when it is not loaded).
    static std::shared_ptr<FieldObjectData> CreateMapObjectKindData(const MapObjectDef& record);
    MapObjectComponent* BuildMapObjectKind(FieldEntity* map, ComponentList& components,
                                           const std::shared_ptr<MapObjectDef>& record,
                                           eng::GameObject* parent, const MapObjectLayer* layer);
    static eng::Sprite* ResolveMapObjectSprite(const FieldEntity* map, const MovingActorData& data);
    // A band mesh (type 33) shows the picture of the map's effect render actor of the effect id its owner
    // reports (the record's valueC). The first band mesh of an id makes that actor from the effect prefab its
    // record names (group textC, name textD: an effect render file, EffectRenderPrefabFile, which the map's
    // load registers and loads), auto-playing, with a copy of the builder's display material template
    // (shader kEffectRenderShader); the map keeps it and switches it on and off with the map. A prefab not
    // named or not loaded is an error naming it and the object.
    static constexpr const char* kEffectRenderShader = "Field/EffectRender";
    FieldEffectRenderActor* EffectRenderFor(FieldEntity& map, const MapObjectDef& record, std::int32_t id,
                                            eng::GameObject* parent);
    // Registers the effect render prefab a band mesh record names (its file read once) and asks for it; a
    // record naming none asks for nothing (its build names the fault). An effect the registry lacks or whose
    // file does not read is an error naming it, which fails the map's load.
    void QueueEffectRenderAsset(const MapObjectDef& record);
    // A new sprite named `name` over the whole of the picture, one unit a pixel, pivot at its centre.
    static eng::Sprite* WholePictureSprite(const std::string& name, eng::Texture2D* texture);
    // The trigger, layer gate and tile area kinds by their object type (FieldMapBuilderAreas.cpp).
    static constexpr std::int32_t kChanceTriggerType = 40;
    static constexpr std::int32_t kContactTriggerType = 41;
    static constexpr std::int32_t kOffsetZoneType = 42;
    static constexpr std::int32_t kLayerGateType = 43;
    static constexpr std::int32_t kCharacterTriggerType = 44;
    static constexpr std::int32_t kPlainTriggerType = 45;
    static constexpr std::int32_t kSecondaryTriggerType = 46;
    static constexpr std::int32_t kTileAreaType = 47;
    // Builds the object of a trigger, layer gate or tile area type under the parent from its record (a tile
    // area links its partner among the actors of the components built so far); false, and nothing made,
    // for another type. A record its actor refuses fails the build with the actor's error.
    bool BuildAreaObject(const FieldEntity* map, const ComponentList& components,
                         const std::shared_ptr<MapObjectDef>& record, eng::GameObject* parent,
                         const MapObjectLayer& layer);
    // The switch kinds (FieldMapBuilderSwitches.cpp: switch objects, jump and timer areas, fading sprites,
    // anchored and parts actors, tile rectangles and one-way boxes): the record of such a type (null for
    // another), the object of such a record (null for another type, nothing appended) and their set-up once
    // all of a map's objects are built.
    static std::shared_ptr<FieldObjectData> CreateSwitchKindData(const MapObjectDef& record);
    MapObjectComponent* BuildSwitchKind(FieldEntity* map, ComponentList& components,
                                        const std::shared_ptr<MapObjectDef>& record, eng::GameObject* parent,
                                        const MapObjectLayer* layer, const MapTileGrid* mesh);
    static void SetUpSwitchKinds(const ComponentList& components);
    // The objects every map has, under the holder; the common characters share one material.
    ComponentList BuildCommonObjects();
    eng::Material* GetCommonCharacterMaterial() const { return commonMaterial_.get(); }

    // --- map object sets, event entries and animation players ---

    // The name of the object an animated object's billboard stands on.
    static constexpr const char* kAnimationPlayerName = "MapBillboard";
    using AnimationList = std::vector<std::shared_ptr<PerspectiveBillboard>>;
    using EventList = std::vector<std::shared_ptr<FieldObjectData>>;
    using LayerList = std::vector<std::shared_ptr<DecodedMapObject>>;

    // Builds every object set of the held map (the default set, then each keyed set), gives each built
    // object the map's loop rectangle, links the type-18 entries to their layers and makes the controllers of
    // the type-20 entries. Nothing for a map not held, without a view or without a tile map.
    void BuildMapObjects(const std::string& mapName);
    // The map's loop rectangle: (-(W/2) fx, (H/2) fy, W fx, H fy) for a map of W x H pixels that wraps by the
    // factors.
    static std::array<float, 4> LoopRectOf(const FieldEntity& map);
    ComponentList BuildLayerObjects(FieldEntity* map, AnimationList& players, eng::GameObject* parent,
                                    const LayerList* layers, const MapTileGrid* mesh, bool flag);
    // The event entries (types 18, 20 and 23) of the layers; none for no layers.
    static std::shared_ptr<EventList> CollectEventEntries(const LayerList* layers);
    // A type-18 entry of link mode 2 or 3 takes the layer (less 9) of the first type-3 or type-22 object at
    // its pixel position.
    static void AssignLinkedLayers(const EventList& linked, const LayerList* layers);
    static std::vector<std::shared_ptr<MapEntityPart>> BuildMapObjectControllers(
        const FieldEntity& map, const EventList& entries, const ComponentList& components);
    // Adds the billboard of an animated object (its settings' draw flag) of types 5, 6, 10 and 11, that the
    // tilted view raises above the ground: a character (types 5 and 6) plays the plain billboard motions, the
    // others the alternate ones, and one whose character row does not say it stands still gets a motion
    // effect object as its billboard visual when its own visual has motions. The billboard's altitude range
    // is the rules' for the object's motion value.
    void AddAnimationPlayer(eng::Transform* parent, AnimationList& players, MapObjectComponent* component);
    // A billboard on an object of its own under the parent (world position kept), attached to the object's
    // field actor (none: not attached) with the effect object's visual, listening to the actor's fades.
    std::shared_ptr<PerspectiveBillboard> CreateAnimationPlayer(eng::Transform* parent,
                                                                eng::GameObject* effect,
                                                                MapObjectComponent* component);
    // A billboard under the holder, without an effect object, with the plain motions and altitude key 0.
    void AddPlainAnimationPlayer(AnimationList& players, MapObjectComponent* component);

    // --- built maps ---

    // The build of the request's map once its view is ready: a held map is re-textured, refreshed and
    // activated; otherwise the map is made, its objects built, its cell jobs awaited, and it is held and
    // activated. A cell job that fails ends the build with the error logged: the map is neither held nor
    // current, and the map current before stays current.
    eng::Routine BuildMapCoroutine(std::shared_ptr<const MapLoadRequest> request);
    // The build as a builder of another subsystem runs it: a frame first, then once the view is ready a held
    // map only takes its tileset texture; a new map is made with its objects built record by record (all in
    // the frame it starts), its cell jobs awaited and its variant selection kept. It neither resets the
    // material registry nor refreshes or activates the map; a failure ends it as BuildMapCoroutine's does.
    eng::Routine BuildMapEntityStaged(std::shared_ptr<const MapLoadRequest> request);
    // The background jobs of a new map: the encounter grid from its remap part and encounter records, and its
    // collision and variable cell tables. Each answers the step that stores its result on the map (none when
    // there is nothing to store); the build runs it on the main thread.
    using StoreStep = std::function<void()>;
    eng::Task<StoreStep> StartEncounterGridJob(const std::shared_ptr<FieldEntity>& map);
    eng::Task<StoreStep> StartCellTablesJob(const std::shared_ptr<FieldEntity>& map);
    // The map's entity: its root from the map root prefab under the holder, its view and its tile groups.
    std::shared_ptr<FieldEntity> CreateMapEntity(const MapLoadRequest& request);
    // Hands the root component the map's cells, sets the map's state value and holds it (inactive);
    // InvalidOperationException for a map name held already.
    void FinishMapEntity(const std::shared_ptr<FieldEntity>& map, const MapLoadRequest& request);
    // One solid shape object per collision region of the map's collision part, under the parent of the
    // region's layer; a collision layer named for no object layer (9 to 11) is a FormatException naming the
    // map and the layer.
    // Run by the builds after the entity is finished, where a failure ends the build with its error.
    void CreateCollisionShapes(const FieldEntity& map);
    // The map's variant selection from the variant definitions (a filled table stays as it is).
    void ComputeVariantTable(std::int32_t mapId);
    // The encounter groups of each cell of the record (null where its palette or the cell's value has none)
    // and the palette entries at the record's palette positions; the grid takes the record's size and the
    // origin (0, 0). Nothing for no record. The groups come from the master data given (none without it):
    // the encounter grid job runs it on a worker thread, which must not resolve the engine's references.
    static void BuildCellEncounterTable(
        EncounterGrid& grid, const MapPartRecord* record, const MasterData* data,
        const std::function<void(std::shared_ptr<std::vector<std::shared_ptr<EncounterGroup>>>,
                                 std::shared_ptr<std::vector<EncounterAreaSet>>)>& store);
    // The tile groups of the view: for every layer of its extra part and each drawing layer (sorting layers 9
    // to 12) that the tile grid has, every tile of the map's area whose extra cell holds a group number above
    // 0 joins that number's group (its cells reset to play once, not reversed). Null without an extra part;
    // ArgumentNullException for no view, InvalidOperationException for a view without its tile map.
    using TileGroups = std::map<std::int32_t, std::shared_ptr<MapEntityPart>>;
    static std::shared_ptr<TileGroups> BuildTileGroups(const FieldMapView* view);
    // The group of the tile textures a map's image layers may take, the extra asset group, and the part of a
    // tileset's picture name that its texture's name drops.
    static constexpr const char* kTileTextureGroup = "field_tiles";
    static constexpr const char* kExtraAssetGroup = "field_extra";
    static constexpr const char* kTilesetImageSuffix = ".png";
    // The tile mesh takes the texture of the tileset whose first id is the highest tileset number its tiles
    // use, from the map's asset group; a map whose group lacks that texture keeps none (a warning names it).
    static void AssignTilesetTexture(const std::string& groupName, const MapTileInfo& tileMap);
    // That tileset's number (none when the map has no tile mesh, no tilesets or no tile), and the tileset
    // itself when it has a picture (the last such one of that number; null otherwise).
    static std::optional<std::int32_t> DrawnTilesetNumber(const MapTileInfo& tileMap);
    static const MapTileset* DrawnTileset(const MapTileInfo& tileMap);
    // Registers the map's image layers with the material registry: an animated layer shows its actor view's
    // output, another its picture; mode 1 sets the map's own textures of the layer, and a paired asset is
    // added. InvalidOperationException naming the layer when its entry or settings are missing.
    void RegisterTileAssets(const FieldEntity& map);
    // Shows each image layer's texture on the registry's layer material.
    void RegisterTileLayerGrids(const MapTileInfo& tileMap);
    // The map's picture planes (MapPlaneSet on its root), one per image layer with plane settings; a plane
    // whose picture is not loaded or whose settings do not set up is an error naming the layer and the map.
    void CreatePicturePlanes(const FieldEntity& map);
    MapObjectFactory& GetObjectFactory() { return *objectFactory_; }

    // Shows or hides the current map's cell layer objects of sorting layers 9, 10 and 11; nothing without a
    // current map.
    void SetLayerGroupsActive(bool active);
    // The last build's error, empty when it succeeded.
    const std::string& GetBuildError() const { return buildError_; }

    // --- resources, parking and factories ---

    // The prefabs map construction and the factories make objects from, by role.
    struct Prefabs {
        eng::Ref<eng::GameObject> mapRoot;
        eng::Ref<eng::GameObject> actor;
        eng::Ref<eng::GameObject> factoryA;
        eng::Ref<eng::GameObject> factoryB;
        eng::Ref<eng::GameObject> cursorActor;
        eng::Ref<eng::GameObject> marker;
        eng::Ref<eng::GameObject> motionEffect;
        eng::Ref<eng::GameObject> secondEffect;
        // The render effects A to D.
        std::array<eng::Ref<eng::GameObject>, 4> renderEffects;
        // The map object prefab of each object type that has one (type 21 uses type 2's).
        std::map<std::int32_t, eng::Ref<eng::GameObject>> byType;
        // The filter prefabs, by FilterPrefab; null when the registry has no filter group.
        std::array<eng::Ref<eng::GameObject>, 5> filters;
    };
    // The filter group's prefabs: the colour filter, the shader quad, the render-texture filter, the overlay
    // and the holder of the filter material (its renderer's material).
    enum FilterPrefab : std::size_t {
        kColorFilter,
        kShaderQuad,
        kRenderFilter,
        kOverlayFilter,
        kFilterMaterial
    };
    static constexpr const char* kFilterGroup = "field_filters";
    static const std::array<const char*, 5>& FilterPrefabNames();
    // Whether the registry names the filter prefab and a prefab is registered under its address.
    static bool HasFilterPrefab(const std::string& name);
    // The filter prefab of the role; null when it is not there.
    eng::GameObject* GetFilterPrefab(FilterPrefab role) const { return prefabs_.filters[role].get(); }
    // The look-ups the filters resolve their textures (a tile texture by name) and shaders (by name) with.
    static eng::Texture* FindFilterTexture(const std::string& name);
    static std::string FindFilterShader(const std::string& name) { return name; }
    // The root the map's filters stand under: the holder.
    eng::Transform* GetFieldRoot() const { return holder_.get(); }
    // The group and name of each prefab LoadResources takes (by role, by type, the render effects and the
    // material registry's layer objects) in the order it takes them, and of each texture it takes.
    static constexpr const char* kPrefabGroup = "field_prefabs";
    static constexpr const char* kEffectGroup = "field_effects";
    static constexpr const char* kMapGroup = "field_map";
    static constexpr const char* kRenderEffectGroup = "field_render_effects";
    static const std::vector<std::pair<std::string, std::string>>& PrefabNames();
    static const std::vector<std::pair<std::string, std::string>>& TextureNames();
    // Whether every prefab and texture LoadResources takes and the field's two common tables
    // (FieldCommonTables) are loaded; with `request`, those not loaded are asked for. False without an asset
    // loader.
    static bool RequestResourceAssets(bool request);

    // Stores the holder and puts the parking object under it (made again when it was destroyed).
    void SetHolder(eng::Transform* holder);
    // Puts the parking object under the transform at its parking position, without changing the holder.
    void MoveParkingObject(eng::Transform* parent);
    eng::Transform* GetHolder() const { return holder_.get(); }
    eng::GameObject* GetParkingObject() const { return parkingObject_.get(); }
    Prefabs& GetPrefabs() { return prefabs_; }
    // The prefab of the role or type; InvalidOperationException naming it when the builder has none.
    eng::GameObject* RequirePrefab(const std::string& role) const;
    eng::GameObject* RequireTypePrefab(std::int32_t type) const;

    // Parked factories: the object is made under the holder and waits at kParkedPosition; the actor
    // factories' actors are told they were created.
    FieldActor* CreateActorObject();
    FieldActor* CreateFactoryAObject();
    FieldActor* CreateFactoryBObject();
    MapObjectComponent* CreateType5Object();
    MapObjectComponent* CreateType12Object();
    FieldActor* CreateProxyActor();
    // The render effects A to D under the holder; InvalidOperationException naming one the builder lacks.
    MapRenderEffect* CreateRenderEffectA();
    MapRenderEffect* CreateRenderEffectB();
    MapRenderEffect* CreateRenderEffectC();
    MapRenderEffect* CreateRenderEffectD();
    // Unparked: the cursor stays where the prefab puts it.
    FieldActor* CreateCursorActor();
    // A type-5 marker under the parent at its origin, on layer 0, set up with a fresh data object.
    MapObjectComponent* CreateMarkerObject(eng::GameObject* parent);
    // Shows the source on the component as a character of id 0.
    static void ApplyMarkerGraphic(MapObjectComponent& component, eng::Object* source);
    // Takes the builder's prefabs from the loaded field groups, prepares the actor view pool under
    // poolParent, fills the material registry, configures the field camera set and builds the sprite-effect
    // settings' shared tables. A prefab or texture that is not loaded ends it with an
    // InvalidOperationException naming it and its group (the map materials' shaders are named, never looked
    // up, so none can be missing).
    void LoadResources(std::shared_ptr<FieldSpriteEffectManager> spriteEffects);
    // Once per frame: disposes and drops finished initialisations (DisposeFinished) and promotes finished
    // catalogue and map view loads.
    void Update();
    // The finished initialisations leave pendingInits, in order, each disposed as it goes.
    void DisposeFinished();
    // The first load error recorded since the last call, taken; none when there was none.
    std::optional<std::string> TakeLoadError();

    // Built maps.
    FieldEntity* GetHeldMap(const std::string& mapName) const;
    // The map's view is ready and loaded.
    bool IsMapViewLoaded(const std::string& mapName) const;
    // Whether `a` holds a (key, value) pair that `b` lacks.
    static bool HasEntriesNotIn(const std::map<std::int32_t, std::int32_t>& a,
                                const std::map<std::int32_t, std::int32_t>& b);
    // Holds a built map under its map view's name (a map of the same name is replaced, not destroyed).
    void HoldMap(std::shared_ptr<FieldEntity> map);
    std::size_t HeldMapCount() const { return t_->heldMaps.size(); }
    FieldEntity* GetCurrentMap() const { return currentMap_.get(); }
    void ActivateMap(const std::string& mapName);
    // With keep, nothing; otherwise the current map is destroyed and its assets released.
    void ReleaseCurrentMap(bool keep);
    // The current map's object layers (the parents of layers 9, 10 and 11) shown or hidden; nothing without a
    // current map or its layer parents.
    void SetLayersActive(bool active) const;
    void DestroyMap(FieldEntity* map);
    void DestroyMapsWithLinkedId(std::int32_t linkedId);
    void DestroyAllMaps();
    // Takes over the other builder's current map (the other keeps no current map).
    void TakeCurrentMap(FieldMapBuilder& other);
    // Releases what the builder holds, once; the map loader forgets it when it is the loader's builder, and
    // the sprite effects' extra assets are unloaded.
    void Dispose();

    // The mode the save manager and the field's routines hand the builder (0 until set).
    void SetMode(std::int32_t mode) { mode_ = mode; }
    std::int32_t GetMode() const { return mode_; }
    // The flag the field hands the builder's movement part: off when a map is entered, on once a further
    // object group of it is shown (false until set).
    void SetHelperFlag(bool flag) { helperFlag_ = flag; }
    bool GetHelperFlag() const { return helperFlag_; }

    // The map selection of the map being prepared, or none.
    std::optional<std::map<std::int32_t, std::int32_t>> variantTable;

    // Map view and catalogue tables (by map name and by asset group).
    const std::map<std::string, std::shared_ptr<FieldMapView>>& GetReadyMapViews() const {
        return t_->readyMapViews;
    }
    const std::map<std::string, std::shared_ptr<FieldMapView>>& GetPendingMapViews() const {
        return t_->pendingMapViews;
    }
    const std::map<std::string, std::shared_ptr<MapCatalogHandle>>& GetReadyGroupDefs() const {
        return t_->readyGroupDefs;
    }
    const std::map<std::string, std::shared_ptr<MapCatalogHandle>>& GetPendingGroupDefs() const {
        return t_->pendingGroupDefs;
    }
    // The groups the common objects use, left loaded when a map's assets are released; none before the
    // common assets were queued.
    const std::optional<std::vector<std::string>>& GetKeepGroups() const { return t_->keepGroups; }
    // Adds the group to the kept groups (once; the list is made when there was none).
    void AddKeepGroup(const std::string& group);

    // The name the banner shows for the current map (its map group's caption); empty without a current map.
    const std::string& GetCurrentLinkedName() const { return currentLinkedName_; }
    void SetCurrentLinkedName(std::string name) { currentLinkedName_ = std::move(name); }
    bool HasResources() const { return spriteEffects_ != nullptr; }
    bool IsDisposed() const { return disposed_; }
    int GetUpdateCount() const { return updates_; }

    // The parent of the actor view objects.
    eng::Ref<eng::Transform> poolParent;

protected:
    // Called with every request before it is prepared; true once the request may go on.
    virtual bool OnRequest(const MapLoadRequest& request);
    // Whether the staged build waits a frame before it builds the record; no in the builder itself.
    virtual bool WaitsBeforeRecord(const MapObjectDef& record);
    // A derived builder of another subsystem shares the other builder's tables, caches, held maps, holder,
    // prefabs, pools, registry and catalogue, with its own empty pending initialisations and variant
    // selection; DetachShared drops them all (clearing its own first) so that they stay with their owner.
    void CopyShared(const FieldMapBuilder& other);
    void DetachShared();

private:
    template <class T>
    static std::shared_ptr<AssetLoadRequest> MakeRequest(const std::string& group, const std::string& name,
                                                         bool optional) {
        auto request = std::make_shared<AssetLoadRequest>();
        request->Start<T>(group, name, optional);
        return request;
    }
    eng::GameObject* InstantiateParked(eng::GameObject* prefab);
    MapRenderEffect* CreateRenderEffect(std::size_t index);
    // The registry's materials (made from the map shaders), its layer objects and textures from the map
    // group and the tile texture group (those not loaded stay unset), and its view refresh.
    void FillMaterialRegistry();
    // Configures the camera manager's field camera set from the run's camera list (nothing without either):
    // each camera's asset triple and, for a camera naming a character row, the actor view of the row's text
    // key (its model registered with the pool when missing); the set's two assets; the first camera selected.
    // Every camera is an area of the tilted view: the camera takes the list's area records, and an area with
    // a backdrop the holder made from the backdrop's prefab and material (an area registered already keeps
    // its holder). KeyNotFoundException naming a character without a row or a backdrop id the list lacks,
    // InvalidOperationException naming a view model, backdrop prefab or material that is not loaded.
    void ConfigureCameraSet();
    FieldEffectRenderActor* CreateBackdropHolder(const FieldRunLists::CameraList& list,
                                                 const FieldRunLists::CameraEntry& entry);
    // The ready view of the request's map; InvalidOperationException naming the map when there is none.
    const std::shared_ptr<FieldMapView>& ReadyViewOf(const Args& args) const;
    void ReleaseMapAssets(const std::string& groupName);
    void RecordLoadError(const std::string& message);
    // Stores the built objects, the event entries and the animation players of one object set under the key,
    // gives the objects the loop rectangle and adds them to the overall lists.
    static void StoreObjectSet(FieldEntity& map, const std::string& key, const LayerList* layers,
                               const std::shared_ptr<ComponentList>& components,
                               const std::shared_ptr<AnimationList>& players,
                               const std::array<float, 4>& loopRect, ComponentList& allComponents,
                               EventList& allEntries, EventList& linked);
    // Makes the request's map, starts its two jobs (appended to the list) and finishes it (held, inactive).
    std::shared_ptr<FieldEntity> StartNewMap(const MapLoadRequest& request,
                                             std::vector<eng::Task<StoreStep>>& jobs);
    // Stores the jobs' results on the map once both ended, with its variant selection; a failure (given, or
    // of a job) is logged with the map's name and leaves the map neither held nor built. True when stored.
    bool StoreJobResults(const std::shared_ptr<FieldEntity>& map, const std::string& mapName,
                         std::vector<eng::Task<StoreStep>>& jobs, std::string failure);
    eng::Routine BuildMapObjectsStaged(std::string mapName);
    eng::Routine BuildObjectsStaged(FieldEntity* map, const LayerList* layers,
                                    std::shared_ptr<ComponentList> components,
                                    std::shared_ptr<AnimationList> players);

    // The tables a builder made by CopyShared shares with the builder it was made from.
    struct Tables {
        std::map<std::string, std::shared_ptr<MapCatalogHandle>> pendingGroupDefs;
        std::map<std::string, std::shared_ptr<FieldMapView>> pendingMapViews;
        std::map<std::string, std::shared_ptr<MapCatalogHandle>> readyGroupDefs;
        std::map<std::string, std::shared_ptr<FieldMapView>> readyMapViews;
        // The loader of each pending map view, so that a failed load is seen.
        std::map<std::string, std::shared_ptr<MapViewStep>> viewLoaders;
        std::optional<std::vector<std::string>> keepGroups;
        std::map<std::string, std::shared_ptr<FieldEntity>> heldMaps;
        std::map<std::string, std::int32_t> characterGroupKinds;
        std::map<std::string, std::map<std::int32_t, std::shared_ptr<FieldCharacterObject>>> characterCache;
        std::map<std::pair<std::string, std::int32_t>, std::shared_ptr<const FieldGraphic>> graphics;
        std::vector<std::string> usedAssetNames;
        std::map<std::string, std::vector<std::string>> loadedAssetNames;
        std::map<std::string, std::map<std::string, eng::Ref<eng::Object>>> loadedAssetTables;
        std::vector<std::string> actorViewGroups;
    };
    std::shared_ptr<Tables> t_ = std::make_shared<Tables>();
    std::optional<std::string> loadError_;
    std::vector<std::shared_ptr<LoadStep>> pendingInits_;
    // Scratch list of DisposeFinished.
    std::vector<std::shared_ptr<LoadStep>> finishedInits_;
    std::shared_ptr<FieldEntity> currentMap_;
    eng::Ref<eng::Transform> holder_;
    eng::Ref<eng::GameObject> parkingObject_;
    eng::Ref<eng::Material> commonMaterial_;
    eng::Ref<eng::Material> effectRenderTemplate_;
    std::string buildError_;
    Prefabs prefabs_;
    std::int32_t mode_ = 0;
    bool helperFlag_ = false;
    std::shared_ptr<FieldActorViewPool> actorViewPool_;
    std::shared_ptr<MapObjectFactory> objectFactory_;
    std::shared_ptr<std::map<std::string, eng::Ref<eng::Object>>> resourceCatalog_;
    std::shared_ptr<FieldSpriteEffectManager> spriteEffects_;
    std::string currentLinkedName_;
    int updates_ = 0;
    bool disposed_ = false;
};

}  // namespace game
