#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/system/assets/AssetLoaderRequest.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/log/Log.h"

namespace game {

class AssetLoadRequest;

// Loads assets from the engine's asset store by address, asynchronously (an asset arrives on a later frame),
// keeps them by address until they are unloaded, and answers typed lookups by address or by the group and
// name the object registry resolves. Owner requests (AssetLoadRequest) handed to EnqueueInit are polled
// every frame until they finish. Text assets are the one asset type it loads so far. Main thread only.
class AssetLoader : public MonoSingleton<AssetLoader> {
public:
    // The registry table's fixed address in the data folder.
    static constexpr const char* kRegistryTableAddress = "registry";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Throw InvalidOperationException before the loader's Awake has set its tables up.
    bool IsLoaded(const std::string& address) const;
    bool IsLoading(const std::string& address) const;
    bool IsLoadedByName(const std::string& group, const std::string& name) const;

    // Starts loading the address as T unless it is loaded or loading already.
    template <class T>
    void LoadAs(const std::string& address) {
        if (IsLoaded(address) || IsLoading(address))
            return;
        std::shared_ptr<AssetLoaderRequest> request = CreateRequest<T>(address);
        StartLoad(std::move(request));
    }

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

    // Get of the address the registry gives for the pair. A group the registry does not have reads as the
    // empty address (so: null and the not-loaded warning); a name missing from a known group throws
    // FileNotFoundException.
    template <class T>
    T* GetByName(const std::string& group, const std::string& name) const {
        return Get<T>(ObjectRegistry::Instance().GetAddress(group, name));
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

    // A new, unstarted load of the address as T. NotSupportedException naming T for a type the loader
    // cannot load.
    template <class T>
    std::shared_ptr<AssetLoaderRequest> CreateRequest(const std::string& address) const {
        return CreateRequestFor(address, std::type_index(typeid(T)), eng::detail::DemangledName(typeid(T)));
    }

    // Polls the owner's request every frame, from the next Update on, until it reports done.
    void EnqueueInit(std::shared_ptr<AssetLoadRequest> request);

    // Drops the asset from the loaded table and releases it.
    void Unload(const std::string& address);
    // FileNotFoundException for a name a known group does not hold.
    void UnloadByName(const std::string& group, const std::string& name);

    std::size_t LoadedCount() const { return loaded_.size(); }
    std::size_t PendingRequestCount() const { return tasks_.size(); }

    // Loads the registry table and installs it in the object registry; ends without installing anything
    // (after the loader's warning) when the table cannot be loaded.
    static eng::Routine LoadRegistryTableRoutine(std::string address = kRegistryTableAddress);

private:
    void RequireTables() const;
    eng::Object* FindLoaded(const std::string& address) const;
    std::shared_ptr<AssetLoaderRequest> CreateRequestFor(const std::string& address, std::type_index type,
                                                         const std::string& typeName) const;
    void StartLoad(std::shared_ptr<AssetLoaderRequest> request);
    // Holds the request weakly: the request keeps the coroutine's handle.
    eng::Routine LoadRoutine(std::weak_ptr<AssetLoaderRequest> request,
                             std::shared_ptr<AssetLoadOperation> operation);
    void FinishLoad(const AssetLoaderRequest& request);
    static void ReportUnknownName(const std::string& group, const std::string& name, bool quiet,
                                  const FileNotFoundException& error);

    friend class AssetLoaderRequest;

    bool tablesReady_ = false;
    std::unordered_map<std::string, eng::Ref<eng::Object>> loaded_;
    std::unordered_map<std::string, std::shared_ptr<AssetLoaderRequest>> inProgress_;
    std::vector<std::shared_ptr<AssetLoadRequest>> tasks_;
};

}  // namespace game
