#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"

namespace eng {

// The asynchronous load of one asset by address. `result` holds the asset once the load succeeded; a
// failed load is done with an error and no result.
class AssetLoadHandle : public AsyncOperation {
public:
    std::string address;
    Ref<Object> result;
};

// A scene loaded by address: the scene (valid once the load completed) and the scene manager's operation.
class SceneInstance : public AsyncOperation {
public:
    std::string address;
    Scene scene;
    std::shared_ptr<SceneLoadOperation> load;
    bool released = false;
};

// Per-engine bookkeeping of the addressable asset system.
struct AddressablesState {
    std::shared_ptr<AsyncOperation> initialization;
    // Tests: the next this many initialisations fail.
    int failingInitializations = 0;
    // References held per loaded address; the asset is freed when its count reaches 0.
    std::map<std::string, int> referenceCounts;
    std::unordered_map<int, std::string> addressOf;  // by instance id
};

// The engine's addressable asset system over the data folder: loads complete on a later frame (the engine
// configuration's latencies), every completed asset load holds one reference on its asset, and the asset
// is freed when the last reference is released. Scenes load additively through the scene manager. The asset
// store makes the assets: text assets, prefabs and sprites (AssetKind). Main thread only.
class Addressables {
public:
    // The current initialisation, started on the first call; it completes on the next frame (failed while
    // failing initialisations remain).
    static std::shared_ptr<AsyncOperation> InitializeAsync();
    // The current initialisation; null while none has started since the last reset.
    static std::shared_ptr<AsyncOperation> CurrentInitialization();
    // Forgets the current initialisation so that the next InitializeAsync starts a new one.
    static void ResetInitialization();
    static void SetFailingInitializations(int count);

    // The asset of the kind at the address; a missing one, or one of another kind, fails the load with the
    // reason.
    static std::shared_ptr<AssetLoadHandle> LoadAssetAsync(const std::string& address,
                                                           AssetKind kind = AssetKind::Text);
    // Additive; `activateOnLoad` and `priority` are kept on the operation as the engine keeps them.
    static std::shared_ptr<SceneInstance> LoadSceneAsync(const std::string& address,
                                                         bool activateOnLoad = true, int priority = 100);

    // Drops one reference on a loaded asset; the last one frees it. An object the system did not load is
    // left alone with a warning.
    static void Release(Object* asset);
    // Unloads the scene; when `releaseHandle` is set the instance is marked released once the unload is
    // done. A scene that did not load gives a failed operation.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::shared_ptr<SceneInstance>& instance,
                                                            bool releaseHandle = true);

    static int ReferenceCount(const std::string& address);
};

}  // namespace eng
