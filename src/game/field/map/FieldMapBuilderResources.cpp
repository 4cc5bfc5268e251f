// The map builder's resources: its holder and parking object, the prefabs it takes from the loaded field
// groups, and the factories that make parked objects from them.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCameraSet.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldPrefabCopies.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/debug/FieldRunLists.h"

namespace game {

namespace {

// The role of each prefab that is not a map object type's, as LoadResources names it.
constexpr const char* kMapRoot = "map_root";
constexpr const char* kActor = "actor";
constexpr const char* kFactoryA = "factory_a";
constexpr const char* kFactoryB = "factory_b";
constexpr const char* kCursorActor = "cursor_actor";
constexpr const char* kMarker = "marker";
constexpr const char* kMotionEffect = "motion_effect";
constexpr const char* kSecondEffect = "second_effect";
constexpr const char* kActorView = "actor_view";

// The render effects' names in the render-effect group, A to D.
constexpr const char* kRenderEffects[] = {"render_effect_a", "render_effect_b", "render_effect_c",
                                          "render_effect_d"};

// The map object types that have a prefab of their own, in the two runs LoadResources takes them in (the
// actor view pool's prefab between them).
constexpr std::int32_t kFirstPrefabTypes[] = {7, 5, 19, 10, 12, 11};
// Type 21 is in neither run because RequireTypePrefab serves it with type 2's prefab. A type added
// to either array is both requested and taken, since PrefabNames and LoadResources walk the same
// two arrays.
constexpr std::int32_t kSecondPrefabTypes[] = {0, 1, 2, 28, 30, 3, 4, 8, 9, 13, 14, 15, 16, 24, 25, 26};
// The render effects are taken A, D, B, C.
constexpr std::size_t kRenderEffectOrder[] = {0, 3, 1, 2};

// The map material registry's shaders, objects and textures in the map group, and its tile textures.
constexpr const char* kMapShaders[] = {"Field/MapLayer", "Field/MapLayerOverlay", "Field/MapImageLayer"};
// This must equal the number of entries in kMapShaders, because FillMaterialRegistry uses slots 0
// to 2 for the shaders as well as for the layer objects.
constexpr std::size_t kMapLayerCount = 3;
// The shaders of the placed parts' materials (the object layers select their materials by this prefix).
constexpr const char* kPlainPartShader = "Field/ObjectLayer/Plain";
constexpr const char* kAnimatedPartShader = "Field/ObjectLayer/Animated";
constexpr const char* kMapMaterialName = "map_material";
constexpr const char* kMapLayerName = "map_layer";
constexpr const char* kDefaultTextureName = "map_default_texture";
constexpr const char* kSecondTextureName = "map_second_texture";
constexpr const char* kTileTexturePrefix = "tile_texture_";
// The textures are numbered from 1, so the names run from tile_texture_1 to tile_texture_8.
constexpr std::int32_t kTileTextureCount = 8;
// The camera set's two assets: a shader of the camera list's group and one of the map group.
constexpr const char* kCameraShaderName = "camera_shader";
constexpr const char* kCameraMapAssetName = "camera_map";

// Type 7 gives "map_object_7". PrefabNames and LoadResources both build the name here, so what is
// requested and what is taken cannot drift apart.
std::string TypePrefabName(std::int32_t type) {
    return fmt::format("map_object_{}", type);
}

// Slot 0 gives "map_layer_0" and slot 2 gives "map_layer_2".
std::string MapLayerObjectName(std::size_t slot) {
    return fmt::format("{}_{}", kMapLayerName, slot);
}

// A resource LoadResources takes: missing, it ends the operation with an error naming it.
template <class T>
T* TakeResource(const std::string& group, const std::string& name, const char* kind) {
    // This only looks the asset up and does not wait for a load, so the asset has to be loaded
    // before LoadResources runs. RequestResourceAssets is the way to find that out.
    if (T* asset = FieldMapBuilder::GetRegistryAsset<T>(group, name))
        return asset;
    throw eng::InvalidOperationException(
        fmt::format("FieldMapBuilder: the {} '{}' of group '{}' is not loaded", kind, name, group));
}

// Finds the component a factory hands out on a fresh copy. A prefab without it raises an error
// that names the role, so callers can use the result without a null check.
template <class T>
T* RequireComponent(eng::GameObject* instance, const char* what) {
    T* component = instance->GetComponent<T>();
    if (component == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the {} prefab has no component of its kind", what));
    return component;
}

// Every field actor the builder makes is a member of the object group registry, so the step triggers and
// occupancy queries see it once the map entry registers the map's objects.
FieldActor* AsMember(FieldActor* actor) {
    // A null actor passes straight through and is returned as null.
    if (actor != nullptr)
        FieldObjectMember::Ensure(*actor);
    return actor;
}

// A factory's new actor, told it was created.
FieldActor* Created(FieldActor* actor) {
    // The actor is dereferenced without a check, so callers pass it through RequireComponent
    // first. OnCreated runs before the actor gets its registry membership.
    actor->OnCreated();
    return AsMember(actor);
}

}  // namespace

// The list is built on the first call and reused afterwards. It has to name each prefab
// LoadResources demands: one left out here would not be requested or waited for by
// RequestResourceAssets, and TakeResource would then throw if nothing else had loaded it. The
// filter prefabs are kept apart because a data set may lack them.
const std::vector<std::pair<std::string, std::string>>& FieldMapBuilder::PrefabNames() {
    // In the order LoadResources takes them; the map material registry's layer objects come last.
    static const std::vector<std::pair<std::string, std::string>> names = [] {
        std::vector<std::pair<std::string, std::string>> list;
        // The parameter is generic because the two arrays differ in length, 6 and 16 entries, and
        // so are different types.
        const auto typed = [&list](const auto& types) {
            for (std::int32_t type : types)
                list.emplace_back(kPrefabGroup, TypePrefabName(type));
        };
        for (const char* role : {kCursorActor, kActor, kFactoryA, kFactoryB})
            list.emplace_back(kPrefabGroup, role);
        typed(kFirstPrefabTypes);
        list.emplace_back(kPrefabGroup, kActorView);
        list.emplace_back(kPrefabGroup, kMarker);
        typed(kSecondPrefabTypes);
        list.emplace_back(kEffectGroup, kMotionEffect);
        list.emplace_back(kEffectGroup, kSecondEffect);
        for (std::size_t index : kRenderEffectOrder)
            list.emplace_back(kRenderEffectGroup, kRenderEffects[index]);
        list.emplace_back(kMapGroup, kMapRoot);
        for (std::size_t slot = 0; slot < kMapLayerCount; ++slot)
            list.emplace_back(kMapGroup, MapLayerObjectName(slot));
        return list;
    }();
    return names;
}

// Holds ten names, the two map textures and the eight tile textures, which are the ones
// FillMaterialRegistry takes. A texture added there belongs here too, or it is not requested ahead
// of time.
const std::vector<std::pair<std::string, std::string>>& FieldMapBuilder::TextureNames() {
    static const std::vector<std::pair<std::string, std::string>> names = [] {
        std::vector<std::pair<std::string, std::string>> list{{kMapGroup, kDefaultTextureName},
                                                              {kMapGroup, kSecondTextureName}};
        for (std::int32_t i = 1; i <= kTileTextureCount; ++i)
            list.emplace_back(kTileTextureGroup, fmt::format("{}{}", kTileTexturePrefix, i));
        return list;
    }();
    return names;
}

// The position in this array is the filter's role: LoadResources puts the prefab named at index i
// into prefabs_.filters[i]. Reordering the names therefore moves prefabs to other roles.
const std::array<const char*, 5>& FieldMapBuilder::FilterPrefabNames() {
    static const std::array<const char*, 5> names{"color_filter", "shader_quad", "render_filter",
                                                  "overlay_filter", "filter_material"};
    return names;
}

// Tells whether the data set offers this filter, not whether it is loaded. The registry must know
// the name and give it a non-empty address, and the prefab catalog must contain that address.
bool FieldMapBuilder::HasFilterPrefab(const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The store is tested first, so the registry is asked about a name only when it has one.
    if (!registry.HasStore() || !registry.Contains(kFilterGroup, name))
        return false;
    const std::string address = registry.GetAddress(kFilterGroup, name);
    return !address.empty() && eng::PrefabCatalog::Contains(address);
}

eng::Texture* FieldMapBuilder::FindFilterTexture(const std::string& name) {
    return GetTileAsset(name);
}

// With request false this is a pure query; with true it also asks the loader for whatever is
// missing. It returns true only if everything was already loaded when looked at, so a call that
// had to request something returns false and the caller has to ask again. Without a loader the
// answer is false.
bool FieldMapBuilder::RequestResourceAssets(bool request) {
    if (!AssetLoader::HasInstance())
        return false;
    AssetLoader& loader = *AssetLoader::Instance();
    bool loaded = true;
    enum class Kind { Prefab, Texture, Text };
    const auto take = [&loader, &loaded, request](const std::string& group, const std::string& name,
                                                  Kind kind) {
        if (loader.IsLoadedByName(group, name))
            return;
        // The flag drops before the request is made and the walk goes on, so a single call
        // requests all the missing assets and not just the first.
        loaded = false;
        // The kind picks the asset type given to the loader. When request is false none of the
        // three branches applies and only the flag changes.
        if (request && kind == Kind::Text)
            loader.TryLoadByName<eng::TextAsset>(group, name, false);
        else if (request && kind == Kind::Texture)
            loader.TryLoadByName<eng::Texture2D>(group, name, false);
        else if (request)
            loader.TryLoadByName<eng::GameObject>(group, name, false);
    };
    for (const auto& [group, name] : PrefabNames())
        take(group, name, Kind::Prefab);
    // A filter the data set lacks is skipped. Counting it as missing would keep the result false
    // for good, since it can't be loaded. LoadResources applies the same test before it takes a
    // filter.
    for (const char* name : FilterPrefabNames())
        if (HasFilterPrefab(name))
            take(kFilterGroup, name, Kind::Prefab);
    for (const auto& [group, name] : TextureNames())
        take(group, name, Kind::Texture);
    // The two common table texts count towards the result as well, although LoadResources does not
    // take them by name.
    for (const char* name : {FieldCommonTables::kCommonObjectsName, FieldCommonTables::kPalettesName})
        take(FieldCommonTables::kGroup, name, Kind::Text);
    return loaded;
}

// The factories need this first, as they throw while there is no holder. A null is refused before
// anything changes, so the previous holder stays in use.
void FieldMapBuilder::SetHolder(eng::Transform* holder) {
    if (holder == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: the holder must not be null");
    holder_ = holder;
    MoveParkingObject(holder);
}

// Puts the parking object under the given parent, making it on first use. It can be called again
// for each new parent, and a parking object that still exists is moved, not duplicated.
void FieldMapBuilder::MoveParkingObject(eng::Transform* parent) {
    if (parent == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: the parking object needs a parent");
    // A scene change may have destroyed it: then it is made again.
    if (!parkingObject_)
        parkingObject_ = eng::GameObject::Create(kParkingName);
    // The local position is set after the parent, because it is measured from the parent. Set the
    // other way round, it would relate to the old parent and the object could end up elsewhere
    // under the new one.
    parkingObject_->transform()->SetParent(parent, true);
    parkingObject_->transform()->set_localPosition(kParkingPosition);
}

// Fills objectFactory_ with the map's materials, layer objects and textures. It runs on each
// LoadResources call: the three slot materials are created anew each time, while the placed parts'
// materials are created only if the registry does not have them yet.
void FieldMapBuilder::FillMaterialRegistry() {
    MapObjectFactory& registry = *objectFactory_;
    // The slot selects both shader and name: slot 2 gives a material of "Field/MapImageLayer"
    // called "map_material_2".
    const auto material = [](std::size_t slot) {
        return eng::Material::Create(kMapShaders[slot], fmt::format("{}_{}", kMapMaterialName, slot));
    };
    registry.SetMaterial(0, material(0));
    registry.SetMaterial(1, material(1));
    for (std::size_t slot = 0; slot < kMapLayerCount; ++slot)
        registry.SetObject(slot,
                           TakeResource<eng::GameObject>(kMapGroup, MapLayerObjectName(slot), "prefab"));
    registry.SetMaterial(2, material(2));
    // The placed parts' materials, plain or animated by their role; made once, a later scene's call finds
    // them.
    const auto partMaterial = [](const char* name, bool animated) {
        return eng::Material::Create(animated ? kAnimatedPartShader : kPlainPartShader, name);
    };
    for (const auto& [name, animated] : {std::pair{MapObjectFactory::kSinglePlain, false},
                                         std::pair{MapObjectFactory::kSingleAnimated, true}})
        if (registry.GetSingleMaterial(name) == nullptr)
            registry.AddSingleMaterial(name, partMaterial(name, animated));
    // Each of the four groups holds two names, so up to eight part materials are made here. Each
    // name is checked by itself, so a registry that holds only some of them gets just the rest.
    for (const auto& [names, animated] :
         {std::pair{MapObjectFactory::kUnnamedPlain, false},
          std::pair{MapObjectFactory::kUnnamedAnimated, true},
          std::pair{MapObjectFactory::kNamedPlain, false}, std::pair{MapObjectFactory::kNamedAnimated, true}})
        for (std::size_t i = 0; i < 2; ++i)
            if (registry.GetPartMaterial(names[i]) == nullptr)
                registry.AddPartMaterial(names[i], partMaterial(names[i], animated));
    // The same texture is registered twice, once as the fallback the registry holds and once as a
    // shared texture found by its name.
    auto* defaultTexture = TakeResource<eng::Texture2D>(kMapGroup, kDefaultTextureName, "texture");
    registry.SetDefaultTexture(defaultTexture);
    registry.AddSharedTexture(kDefaultTextureName, defaultTexture);
    registry.AddSharedTexture(kSecondTextureName,
                              TakeResource<eng::Texture2D>(kMapGroup, kSecondTextureName, "texture"));
    // The range and the name format match TextureNames, so the names taken here are those
    // requested there.
    for (std::int32_t i = 1; i <= kTileTextureCount; ++i) {
        const std::string name = fmt::format("{}{}", kTileTexturePrefix, i);
        registry.AddTileTexture(name, TakeResource<eng::Texture2D>(kTileTextureGroup, name, "texture"));
    }
}

// Takes the loaded assets into the builder in one pass and then sets up what depends on them.
// actorViewPool_ and objectFactory_ must exist already, since both are dereferenced. A missing
// required resource throws on the spot, and what was taken before it stays in place, so call this
// once RequestResourceAssets has returned true.
void FieldMapBuilder::LoadResources(std::shared_ptr<FieldSpriteEffectManager> spriteEffects) {
    spriteEffects_ = std::move(spriteEffects);
    // A null manager is accepted and leaves the builder without a catalog.
    resourceCatalog_ = spriteEffects_ != nullptr ? spriteEffects_->GetCatalog() : nullptr;
    const auto take = [](const char* group, const std::string& name) {
        return eng::Ref<eng::GameObject>(TakeResource<eng::GameObject>(group, name, "prefab"));
    };
    // The entry is assigned by type, so a later LoadResources call replaces the prefab of a type
    // and does not add a second one.
    const auto takeTypes = [this, &take](const auto& types) {
        for (std::int32_t type : types)
            prefabs_.byType[type] = take(kPrefabGroup, TypePrefabName(type));
    };
    prefabs_.cursorActor = take(kPrefabGroup, kCursorActor);
    prefabs_.actor = take(kPrefabGroup, kActor);
    prefabs_.factoryA = take(kPrefabGroup, kFactoryA);
    prefabs_.factoryB = take(kPrefabGroup, kFactoryB);
    takeTypes(kFirstPrefabTypes);
    // The actor view pool's prefab is the pool's, not kept among the builder's.
    actorViewPool_->Init(take(kPrefabGroup, kActorView).get(), poolParent.get());
    // The callback holds the pool weakly, so the object factory does not keep it alive. Once the
    // pool is gone, a refresh does nothing.
    std::weak_ptr<FieldActorViewPool> pool = actorViewPool_;
    objectFactory_->onRefreshViews = [pool](bool keepOthers) {
        if (auto views = pool.lock())
            views->RefreshVisible(keepOthers);
    };
    prefabs_.marker = take(kPrefabGroup, kMarker);
    takeTypes(kSecondPrefabTypes);
    prefabs_.motionEffect = take(kEffectGroup, kMotionEffect);
    prefabs_.secondEffect = take(kEffectGroup, kSecondEffect);
    // One index selects both the name and the slot, so the order of taking does not shift the
    // effects. The second one taken is index 3, "render_effect_d", and it lands in slot 3, where
    // CreateRenderEffectD looks for it.
    for (std::size_t index : kRenderEffectOrder)
        prefabs_.renderEffects[index] = take(kRenderEffectGroup, kRenderEffects[index]);
    prefabs_.mapRoot = take(kMapGroup, kMapRoot);
    // The filters come with the data set's filter group: without one a map has no filters (the filter
    // manager names each one it misses).
    for (std::size_t role = 0; role < prefabs_.filters.size(); ++role)
        if (HasFilterPrefab(FilterPrefabNames()[role]))
            prefabs_.filters[role] = take(kFilterGroup, FilterPrefabNames()[role]);
    FillMaterialRegistry();
    // This has to come after the pool's Init above, because the cameras' characters register their
    // models with the pool and get their views from it.
    ConfigureCameraSet();
    FieldSpriteEffectManager::BuildExtraTables();
}

// Hands the run's camera list to the perspective camera: first all area records, then each
// camera's assets, backdrop and character view, and last the starting target. Without a camera
// list or a perspective camera it returns and changes nothing.
void FieldMapBuilder::ConfigureCameraSet() {
    const std::optional<FieldRunLists::CameraList>& list = FieldRunLists::Current().cameraList;
    // The camera manager's perspective camera takes the areas (none before the field's cameras exist).
    PerspectiveFieldCamera* cameras =
        CameraManager::HasInstance() ? CameraManager::Instance()->GetPerspectiveCamera() : nullptr;
    if (!list.has_value() || cameras == nullptr)
        return;
    // Each camera is an area of the tilted view: its record, its sprites and, with a backdrop, its holder.
    std::vector<PerspectiveFieldCamera::AreaRecord> records;
    records.reserve(list->entries.size());
    for (const FieldRunLists::CameraEntry& entry : list->entries)
        records.push_back({entry.key, entry.backdropId, entry.backdropOffsetX, entry.backdropOffsetY,
                           entry.rotate, entry.margin});
    cameras->SetAreaRecords(std::move(records));
    for (const FieldRunLists::CameraEntry& entry : list->entries) {
        FieldCameraSet::AssetTriple assets;
        // These three go in as the lookup returns them, without the loaded check that the
        // backdrop's assets and the character's model get below.
        for (std::size_t i = 0; i < assets.size(); ++i)
            assets[i] = GetRegistryAsset<eng::Object>(list->group, entry.assetNames[i]);
        cameras->RegisterAssets(entry.key, assets);
        // CreateBackdropHolder makes a new game object, so it is called only for a camera that
        // names a backdrop and has none registered. A repeated set-up thus keeps the holder it
        // already has.
        if (entry.backdropId > 0 && !cameras->HasBackdrop(entry.key))
            cameras->RegisterBackdrop(entry.key, CreateBackdropHolder(*list, entry));
        // An id of 0 or less means the camera shows no character, and the view steps below are
        // skipped for it.
        if (entry.characterId <= 0)
            continue;
        // Missing master data ends in the same error as a missing row, because both leave the row
        // null.
        const CharacterRecord* row = MasterData::HasInstance()
                                         ? MasterData::Instance()->Get<CharacterRecord>(entry.characterId)
                                         : nullptr;
        if (row == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("FieldMapBuilder: camera '{}' names character {}, which has no row", entry.key,
                            entry.characterId));
        const std::string& viewKey = row->GetNameKey();
        // Views are keyed by the character's name key, so two cameras whose characters share a key
        // register the model once. The model has to be loaded only when the pool does not have it
        // yet.
        if (!actorViewPool_->HasSource(viewKey)) {
            eng::Object* source = GetRegistryAsset<eng::Object>(viewKey, kAnimationAssetName);
            if (source == nullptr)
                throw eng::InvalidOperationException(
                    fmt::format("FieldMapBuilder: the actor view model of '{}' (camera '{}') is not loaded",
                                viewKey, entry.key));
            actorViewPool_->RegisterSource(viewKey, source);
        }
        cameras->RegisterView(entry.key, GetActorView(viewKey, false, false, 1));
    }
    cameras->SetAssets(GetRegistryAsset<eng::Object>(list->group, kCameraShaderName),
                       GetRegistryAsset<eng::Object>(kMapGroup, kCameraMapAssetName));
    // The first camera in the list becomes the starting target. The check is needed because
    // front() on an empty vector is undefined; an empty list still reaches FinishSetUp, just
    // without a target.
    if (!list->entries.empty()) {
        cameras->SetTarget(list->entries.front().key);
        cameras->ApplyTargetBounds(list->entries.front().key);
    }
    cameras->FinishSetUp();
}

// Resolves the camera's backdrop id in the list, then finds its prefab and material by the names
// stored there. All of these checks come before the game object is created, so a failed lookup
// leaves no stray object behind.
FieldEffectRenderActor* FieldMapBuilder::CreateBackdropHolder(const FieldRunLists::CameraList& list,
                                                              const FieldRunLists::CameraEntry& entry) {
    const auto found =
        std::find_if(list.backdrops.begin(), list.backdrops.end(),
                     [&entry](const auto& backdrop) { return backdrop.id == entry.backdropId; });
    if (found == list.backdrops.end())
        throw eng::KeyNotFoundException(
            fmt::format("FieldMapBuilder: camera '{}' names backdrop {}, which the camera list does not hold",
                        entry.key, entry.backdropId));
    const auto* prefab = GetRegistryAsset<eng::GameObject>(list.group, found->prefabName);
    auto* material = GetRegistryAsset<eng::Material>(list.group, found->materialName);
    if (prefab == nullptr || material == nullptr)
        throw eng::InvalidOperationException(fmt::format(
            "FieldMapBuilder: backdrop {} of camera '{}' needs '{}' and '{}' of '{}', which are not loaded",
            entry.backdropId, entry.key, found->prefabName, found->materialName, list.group));
    eng::GameObject* object = eng::GameObject::Create(fmt::format("Backdrop_{}", entry.key));
    auto* holder = object->AddComponent<FieldEffectRenderActor>();
    // The template is assigned before Setup so that it is already in place when Setup runs.
    holder->materialTemplate = material;
    holder->Setup(*prefab, entry.key, entry.backdropId, found->autoPlay, eng::TextureWrapMode::Clamp);
    return holder;
}

// Maps a role name to the prefab LoadResources stored for it. The two failures differ: a known
// role whose prefab is empty is an invalid operation, which is what happens before LoadResources,
// while an unknown name is a bad argument. Type, filter and render-effect prefabs are not
// reachable from here.
eng::GameObject* FieldMapBuilder::RequirePrefab(const std::string& role) const {
    const std::pair<const char*, const eng::Ref<eng::GameObject>*> roles[] = {
        {kMapRoot, &prefabs_.mapRoot},           {kActor, &prefabs_.actor},
        {kFactoryA, &prefabs_.factoryA},         {kFactoryB, &prefabs_.factoryB},
        {kCursorActor, &prefabs_.cursorActor},   {kMarker, &prefabs_.marker},
        {kMotionEffect, &prefabs_.motionEffect}, {kSecondEffect, &prefabs_.secondEffect}};
    for (const auto& [name, prefab] : roles)
        if (role == name) {
            if (!*prefab)
                throw eng::InvalidOperationException(
                    fmt::format("FieldMapBuilder: the builder has no '{}' prefab", role));
            return prefab->get();
        }
    throw eng::ArgumentException(fmt::format("FieldMapBuilder: no prefab role '{}'", role));
}

eng::GameObject* FieldMapBuilder::RequireTypePrefab(std::int32_t type) const {
    // Type 21 has no prefab of its own and borrows type 2's. The error below still names the type
    // asked for, so a missing type 2 prefab can be reported as type 21.
    const auto it = prefabs_.byType.find(type == 21 ? 2 : type);
    if (it == prefabs_.byType.end() || !it->second)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the builder has no prefab of map object type {}", type));
    return it->second.get();
}

// Copies a prefab under the holder and then moves the copy to the parked position, where it stays
// until its user places it. The position is set after the copy has its parent, so the holder's own
// placement does not shift it.
eng::GameObject* FieldMapBuilder::InstantiateParked(eng::GameObject* prefab) {
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: objects are made only once a holder is set");
    eng::GameObject* instance = CopyFieldPrefab(prefab, holder_.get());
    instance->transform()->set_position(kParkedPosition);
    return instance;
}

// The steps run from the inside out: find the prefab, make the parked copy, find its actor
// component, call OnCreated, then add the registry membership. The two factory objects below take
// the same path with their own prefabs.
FieldActor* FieldMapBuilder::CreateActorObject() {
    return Created(RequireComponent<FieldActor>(InstantiateParked(RequirePrefab(kActor)), kActor));
}

FieldActor* FieldMapBuilder::CreateFactoryAObject() {
    return Created(RequireComponent<FieldActor>(InstantiateParked(RequirePrefab(kFactoryA)), kFactoryA));
}

FieldActor* FieldMapBuilder::CreateFactoryBObject() {
    return Created(RequireComponent<FieldActor>(InstantiateParked(RequirePrefab(kFactoryB)), kFactoryB));
}

// This and the type 12 factory return a plain map object component. They skip Created, so
// OnCreated is not called here and no registry membership is added.
MapObjectComponent* FieldMapBuilder::CreateType5Object() {
    return RequireComponent<MapObjectComponent>(InstantiateParked(RequireTypePrefab(5)), "type 5");
}

MapObjectComponent* FieldMapBuilder::CreateType12Object() {
    return RequireComponent<MapObjectComponent>(InstantiateParked(RequireTypePrefab(12)), "type 12");
}

// The proxy has no prefab: it starts as an unnamed empty object and gets its component here. It
// becomes a registry member, but unlike the actors made from prefabs it gets no OnCreated call
// from this method.
FieldActor* FieldMapBuilder::CreateProxyActor() {
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: objects are made only once a holder is set");
    eng::GameObject* instance = eng::GameObject::Create("");
    instance->transform()->SetParent(holder_.get(), true);
    instance->transform()->set_position(kParkedPosition);
    return AsMember(instance->AddComponent<FieldProxyActor>());
}

FieldActor* FieldMapBuilder::CreateCursorActor() {
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: objects are made only once a holder is set");
    // The copy is made directly and not through InstantiateParked, so the cursor actor is not
    // moved to the parked position.
    eng::GameObject* instance = CopyFieldPrefab(RequirePrefab(kCursorActor), holder_.get());
    return Created(RequireComponent<FieldActor>(instance, kCursorActor));
}

// The index is used without a range check and must be 0 to 3, which the four methods below
// guarantee by passing constants.
MapRenderEffect* FieldMapBuilder::CreateRenderEffect(std::size_t index) {
    if (!prefabs_.renderEffects[index])
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the builder has no '{}' prefab", kRenderEffects[index]));
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: objects are made only once a holder is set");
    return MapRenderEffect::Create(prefabs_.renderEffects[index].get(), holder_.get());
}

MapRenderEffect* FieldMapBuilder::CreateRenderEffectA() {
    return CreateRenderEffect(0);
}

MapRenderEffect* FieldMapBuilder::CreateRenderEffectB() {
    return CreateRenderEffect(1);
}

MapRenderEffect* FieldMapBuilder::CreateRenderEffectC() {
    return CreateRenderEffect(2);
}

MapRenderEffect* FieldMapBuilder::CreateRenderEffectD() {
    return CreateRenderEffect(3);
}

// Makes a marker that is a map object without a placed record behind it: the record is built here
// by hand as type 5, 16 by 16, with no link or master id. The holder is still required, because
// the copy is made under it before it moves to the given parent.
MapObjectComponent* FieldMapBuilder::CreateMarkerObject(eng::GameObject* parent) {
    if (parent == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: a marker needs a parent");
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: objects are made only once a holder is set");
    auto record = std::make_shared<MapObjectDef>(0);
    record->directionFlags = 15;
    record->linkId = 0;
    record->initialNumber = 0;
    record->initialSwitch = false;
    record->type = 5;
    record->masterId = 0;
    record->width = 16;
    record->height = 16;
    // The data is made from the record while this method still owns it. Further down the record is
    // moved into the component, and the local pointer is null from then on.
    std::shared_ptr<FieldObjectData> data = FieldObjectData::Create<FieldObjectData>(*record);
    data->layer = 0;
    eng::GameObject* instance = CopyFieldPrefab(RequirePrefab(kMarker), holder_.get());
    // The marker prefab is a field actor's marker; a marker set's marker is also a map object.
    auto* component = instance->GetComponent<MapObjectComponent>();
    if (component == nullptr)
        component = instance->AddComponent<MapObjectComponent>();
    // The parent comes first and the zero local position second, which puts the marker exactly at
    // its parent's origin.
    component->transform()->SetParent(parent->transform(), true);
    component->transform()->set_localPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
    component->gameObject()->set_layer(0);
    // The component gets its record before Setup, so both the record and the data are there when
    // Setup runs.
    component->record = std::move(record);
    component->Setup(std::move(data));
    return component;
}

// Gives a marker its picture by attaching a new character object built on the source asset. Each
// call makes its own default sprite setting, so markers that share a source do not share settings.
void FieldMapBuilder::ApplyMarkerGraphic(MapObjectComponent& component, eng::Object* source) {
    auto setting = std::make_shared<SpriteSetting>();
    component.AttachCharacter(std::make_shared<FieldCharacterObject>(0, std::move(setting), source), true);
}

}  // namespace game
