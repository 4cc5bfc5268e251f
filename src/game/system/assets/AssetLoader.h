#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/core/MonoSingleton.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetSystemFacade.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/SteppedLoadTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace eng {
class GameObject;
}

namespace game {

class LoadStep;

// Loads assets and scenes through the engine's addressable asset system by address, keeps each under its
// address until it is unloaded, and answers typed lookups by address or by the group and name the object
// registry resolves. It reaches the asset system only through AssetSystemFacade.
//
// An address is loaded at most once while it is loaded or loading. A load runs as a coroutine of the loader
// (SteppedLoadTask); the loader's Update moves finished loads into the loaded table, so a load becomes
// visible one Update after the asset system finished it. Unloading releases the asset through the asset
// system (one reference per load). Scenes load additively with their roots deactivated.
//
// The loader also owns a queued task runner on which other components put their deferred initialisation
// (EnqueueInit); those tasks start on the loader's next Update. Main thread only.
class AssetLoader : public MonoSingleton<AssetLoader> {
public:
    // Prefabs whose address holds this (after its first character) are particle effects: their meshes get
    // the particle mesh table's data when they load.
    static constexpr const char* kMeshScanMarker = "effects/";

    // Registers the instance and runs Init.
    void Awake() override;
    // ProcessFinished, then the task runner's update.
    void Update() override;
    // Ends every queued initialisation (owners waiting on the loader are finished) and drops every load.
    void OnDestroy() override;

    // Creates the tables and the task runner (queued mode, started at once) and waits for the asset system's
    // initialisation, which is retried until it succeeds. Loads are not held back meanwhile.
    void Init();
    bool IsInitialized() const { return initialized_; }
    // The end of an initialisation: a failed one is reset and subscribed to again.
    void OnInitialized(const AssetOperationHandle& result);

    void UpdateTasks();
    // Moves every finished load into the loaded table (a failed one is dropped with a warning) and closes
    // its request. A prefab loaded from an effects address has its particle meshes scanned first.
    void ProcessFinished();

    static bool HasMeshScanMarker(const std::string& address);
    // Hands the mesh of every particle system in the object and its children (inactive ones too) to the
    // mesh colour table.
    static void ScanParticleMeshes(eng::GameObject* root);

    // Throw InvalidOperationException before Init has set the tables up.
    bool IsLoaded(const std::string& address) const;
    bool IsLoading(const std::string& address) const;
    // FileNotFoundException for a name a known group does not hold.
    bool IsLoadedByName(const std::string& group, const std::string& name) const;
    // True when every name of the group is loaded; true for a group the registry does not have.
    bool IsGroupLoaded(const std::string& group) const;
    bool HasGroup(const std::string& group) const;
    void SetLoading(const std::string& address, std::shared_ptr<SteppedLoadTask> request);

    // Starts loading the address as T unless it is loaded or loading already. T is one of the kinds
    // CreateRequest takes.
    template <class T>
    void LoadAs(const std::string& address) {
        if (IsLoaded(address) || IsLoading(address))
            return;
        StartLoad(CreateRequest<T>(address));
    }
    // Every name of the group, as text assets, in the registry's order.
    void LoadGroup(const std::string& group);

    // The loaded asset as T; null (and a warning) when it is not loaded or is of another type.
    template <class T>
    T* Get(const std::string& address) const {
        eng::Object* asset = FindLoaded(address);
        if (asset == nullptr)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(asset))
            return typed;
        Log::Instance().WriteWarning(LogLevel::General,
                                     fmt::format("AssetLoader: the asset at '{}' is a {}, not a {}", address,
                                                 asset->TypeName(), eng::detail::DemangledName(typeid(T))));
        return nullptr;
    }

    // Get of the address the registry gives for the pair. A group the registry does not have gives null and
    // a warning naming the group and the name; a name missing from a known group throws
    // FileNotFoundException.
    template <class T>
    T* GetByName(const std::string& group, const std::string& name) const {
        const std::optional<std::string> address = AddressOf(group, name);
        return address ? Get<T>(*address) : nullptr;
    }

    // Starts loading the pair as T: true when the registry knew the name. Otherwise false; `quiet` writes
    // nothing, else two log lines (the registry's error and which pair was asked for).
    template <class T>
    bool TryLoadByName(const std::string& group, const std::string& name, bool quiet) {
        std::string address;
        try {
            address = ObjectRegistry::Instance().GetAddress(group, name);
        } catch (const FileNotFoundException& e) {
            ReportUnknownName(group, name, quiet, e);
            return false;
        }
        LoadAs<T>(address);
        return true;
    }

    // A new, unstarted load of the address as T (the asset system's load starts now): eng::SceneInstance (a
    // scene, by its scene address), eng::TextAsset (the tables, texts and data files), eng::GameObject (a
    // prefab to instantiate), eng::Sprite, eng::SpriteAtlas, eng::Texture2D or eng::Material.
    // NotSupportedException naming T for any other type.
    template <class T>
    std::shared_ptr<SteppedLoadTask> CreateRequest(const std::string& address) const {
        if constexpr (std::is_same_v<T, eng::SceneInstance>)
            return CreateSceneRequest(address);
        else if constexpr (std::is_same_v<T, eng::TextAsset> || std::is_same_v<T, eng::GameObject> ||
                           std::is_same_v<T, eng::Sprite> || std::is_same_v<T, eng::SpriteAtlas> ||
                           std::is_same_v<T, eng::Texture2D> || std::is_same_v<T, eng::Material>)
            return CreateAssetRequest(StartAddressableLoad<T>(address));
        else
            return RefuseType(address, eng::detail::DemangledName(typeid(T)));
    }

    // The asset system's handle on a load of T at the key, started now. The engine's asset system needs no
    // initialisation before a load, so there is nothing to make sure of first.
    template <class T>
    static AssetOperationHandle StartAddressableLoad(const std::string& key) {
        return AssetSystemFacade::LoadAsync<T>(key);
    }

    // The loaded scene at the address, or null.
    std::shared_ptr<eng::SceneInstance> GetValue(const std::string& address) const;
    std::shared_ptr<eng::SceneInstance> GetSceneOf(const std::string& group, const std::string& name) const;

    // Polls the owner's load step (an AssetLoadRequest, for one) on every Update from the next one on, until
    // it reports done.
    void EnqueueInit(std::shared_ptr<LoadStep> step);
    // Runs the initialisation once, on the next Update.
    void EnqueueInit(std::function<void()> initialise);
    TaskRunner& Tasks() { return *tasks_; }

    // Drops the asset from the loaded table and releases it; an address that is not loaded is ignored.
    void Unload(const std::string& address);
    // FileNotFoundException for a name a known group does not hold.
    void UnloadByName(const std::string& group, const std::string& name);
    // Unloads every name of the group that is not in `keep` (every name when `keep` is null).
    void UnloadGroupExcept(const std::string& group, const std::vector<std::string>* keep);
    // Unloads the scene loaded at the address; a warning when no scene is loaded there.
    void UnloadScene(const std::string& address);
    void UnloadSceneByName(const std::string& group, const std::string& name);
    // Releases the asset through the asset system by its kind, tested in this order: exactly a sprite,
    // exactly a game object (a prefab), exactly a mesh, a material, texture or text asset (or a kind derived
    // from one), exactly a font. Objects of other kinds are not released. Null is ignored.
    static void ReleaseAsset(eng::Object* asset);

    std::size_t LoadedCount() const { return loaded_.size() + loadedScenes_.size(); }
    // Initialisations queued or still polled.
    std::size_t PendingRequestCount() const;

private:
    void RequireTables() const;
    // The registry's address of the pair; none (and a warning naming both) when the registry has no such
    // group.
    std::optional<std::string> AddressOf(const std::string& group, const std::string& name) const;
    eng::Object* FindLoaded(const std::string& address) const;
    static std::shared_ptr<SteppedLoadTask> CreateAssetRequest(const AssetOperationHandle& handle);
    std::shared_ptr<SteppedLoadTask> CreateSceneRequest(const std::string& address) const;
    [[noreturn]] static std::shared_ptr<SteppedLoadTask> RefuseType(const std::string& address,
                                                                    const std::string& typeName);
    void StartLoad(std::shared_ptr<SteppedLoadTask> request);
    void SubscribeToInitialization();
    static void ReportUnknownName(const std::string& group, const std::string& name, bool quiet,
                                  const FileNotFoundException& error);

    bool tablesReady_ = false;
    bool initialized_ = false;
    // This loader's subscription to the asset system's initialisation, taken back when the loader goes.
    AssetSystemFacade::InitializedHandlerPtr initHandler_;
    // Ordered, so that loads finishing in one frame are taken in a fixed order.
    std::map<std::string, std::shared_ptr<SteppedLoadTask>> loading_;
    std::vector<std::shared_ptr<SteppedLoadTask>> finished_;
    std::unordered_map<std::string, eng::Ref<eng::Object>> loaded_;
    // A loaded scene's handle, which unloads it again.
    std::unordered_map<std::string, AssetOperationHandle> loadedScenes_;
    std::unique_ptr<TaskRunner> tasks_;
};

}  // namespace game
