#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/AsyncOperation.h"

namespace game {

// The asset system's handle on an asynchronous operation: the operation, the version it was handed out with
// and the location (address) it is about. A handle whose operation was released is outdated.
struct AssetOperationHandle {
    std::shared_ptr<eng::AsyncOperation> operation;
    std::int32_t version = 0;
    std::string location;

    // An operation is set and has not been released since the handle was made.
    bool IsValid() const;
};

// The thin calls through which the game reaches the engine's addressable asset system: its initialisation,
// resetting it after a failed initialisation, additive scene loads and unloads, typed loads and releases.
// Main thread only.
class AssetSystemFacade {
public:
    using InitializedHandler = std::function<void(const AssetOperationHandle&)>;
    // Handlers are told apart by identity: adding one twice subscribes it twice, removing takes one away.
    using InitializedHandlerPtr = std::shared_ptr<InitializedHandler>;

    AssetSystemFacade() = delete;

    // Starts or joins the initialisation and subscribes the handler to its completion (called at once when it
    // has completed already).
    static void AddInitializedHandler(const InitializedHandlerPtr& handler);
    // Takes one subscription of the handler from the current initialisation.
    static void RemoveInitializedHandler(const InitializedHandlerPtr& handler);
    // Forgets the current initialisation, so that the next handler added starts a new one.
    static void ResetCatalogues();

    // Additive, activated on load, at load priority 100.
    static AssetOperationHandle LoadSceneAdditive(const std::string& key);
    // Unloads the handle's scene and releases the handle; an outdated or non-scene handle is ignored.
    static void UnloadScene(const AssetOperationHandle& handle);
    // Gives one reference of a loaded text asset back to the asset system.
    static void Release(eng::TextAsset* asset);
    // A typed load (text assets are what the data folder holds).
    static AssetOperationHandle LoadAsync(const std::string& key);
};

}  // namespace game
