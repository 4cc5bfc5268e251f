/*
 * Loads and frees assets and scenes by address on top of the asset store and the scene manager.
 * Requests return an operation at once, and its outcome is set by a callback, with errors reported
 * on the operation. A completed asset load adds a reference under its address and notes the
 * asset's instance id, which is how Release finds the address again. Scenes are not counted; their
 * SceneInstance carries a released flag instead.
 */
#include "engine/assets/Addressables.h"

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

namespace {
AddressablesState& State() {
    return Engine::Current().Service<AddressablesState>();
}
}  // namespace

std::shared_ptr<AsyncOperation> Addressables::InitializeAsync() {
    AddressablesState& state = State();
    // The same operation is returned even when it has finished or failed, so a retry needs
    // ResetInitialization first.
    if (state.initialization)
        return state.initialization;
    auto op = std::make_shared<AsyncOperation>();
    state.initialization = op;
    // The outcome is settled at the call, so changing the failure count afterwards does not affect
    // an initialisation under way.
    const bool fails = state.failingInitializations > 0;
    if (fails)
        --state.failingInitializations;
    Engine::Current().ScheduleCompletion(op, 1, [op, fails] {
        if (fails)
            op->Fail("the asset system's catalogue could not be read");
        else
            op->Complete();
    });
    return op;
}

std::shared_ptr<AsyncOperation> Addressables::CurrentInitialization() {
    return State().initialization;
}

void Addressables::ResetInitialization() {
    // An initialisation still pending completes all the same, as its scheduled callback holds the
    // operation.
    State().initialization.reset();
}

void Addressables::SetFailingInitializations(int count) {
    State().failingInitializations = count;
}

std::shared_ptr<AssetLoadHandle> Addressables::LoadAssetAsync(const std::string& address, AssetKind kind) {
    auto handle = std::make_shared<AssetLoadHandle>();
    handle->address = address;
    Engine& engine = Engine::Current();
    // The callback owns the handle, so the load goes through and takes its reference even if the
    // caller has dropped the handle.
    engine.ScheduleCompletion(handle, engine.config().assetLatencyFrames, [handle, kind] {
        Object* asset = nullptr;
        try {
            asset = Engine::Current().assets().Load(handle->address, kind);
        } catch (const std::exception& e) {
            handle->Fail(e.what());
            return;
        }
        if (asset == nullptr) {
            handle->Fail(fmt::format("no asset at the address '{}'", handle->address));
            return;
        }
        AddressablesState& state = State();
        // Counted on completion, so ReferenceCount does not include loads still pending and failed
        // ones leave nothing to release.
        ++state.referenceCounts[handle->address];
        state.addressOf[asset->GetInstanceID()] = handle->address;
        // Set before Complete so that whoever is told of the completion finds the asset in place.
        handle->result = asset;
        handle->Complete();
    });
    return handle;
}

std::shared_ptr<SceneInstance> Addressables::LoadSceneAsync(const std::string& address, bool activateOnLoad,
                                                            int priority) {
    auto instance = std::make_shared<SceneInstance>();
    instance->address = address;
    instance->priority = priority;
    instance->allowSceneActivation = activateOnLoad;
    instance->load = SceneManager::LoadSceneAsync(address, LoadSceneMode::Additive);
    instance->load->priority = priority;
    instance->load->allowSceneActivation = activateOnLoad;
    // The instance owns the load and the load keeps this callback; a shared pointer here would
    // make a cycle that keeps both alive.
    std::weak_ptr<SceneInstance> weak = instance;
    instance->load->OnCompleted([weak](AsyncOperation& op) {
        const auto live = weak.lock();
        if (!live)
            return;
        if (op.failed()) {
            live->Fail(op.error());
            return;
        }
        // The cast holds because the callback is registered on a SceneLoadOperation.
        live->scene = static_cast<SceneLoadOperation&>(op).scene;
        live->Complete();
    });
    return instance;
}

void Addressables::Release(Object* asset) {
    if (asset == nullptr)
        return;
    AddressablesState& state = State();
    auto it = state.addressOf.find(asset->GetInstanceID());
    if (it == state.addressOf.end()) {
        Debug::LogWarning(fmt::format("Addressables: the {} '{}' was not loaded by the asset system",
                                      asset->TypeName(), asset->name()));
        return;
    }
    // Copied, since the entry it comes from is erased before the store is told to release the
    // address.
    const std::string address = it->second;
    int& count = state.referenceCounts[address];
    // After two loads of one address the first Release leaves a count of 1 and returns; the second
    // reaches 0 and frees the asset.
    if (--count > 0)
        return;
    state.referenceCounts.erase(address);
    state.addressOf.erase(it);
    Engine::Current().assets().Release(address);
}

std::shared_ptr<AsyncOperation> Addressables::UnloadSceneAsync(const std::shared_ptr<SceneInstance>& instance,
                                                               bool releaseHandle) {
    if (!instance || !instance->isDone() || instance->failed() || instance->released) {
        auto op = std::make_shared<AsyncOperation>();
        const std::string address = instance ? instance->address : std::string();
        // The refusal also goes through the engine's schedule, so the caller gets an operation to
        // wait on, as with a real unload.
        Engine::Current().ScheduleCompletion(op, 0, [op, address] {
            op->Fail(fmt::format("Addressables: the scene '{}' is not loaded", address));
        });
        return op;
    }
    auto op = SceneManager::UnloadSceneAsync(instance->scene);
    if (releaseHandle) {
        std::weak_ptr<SceneInstance> weak = instance;
        op->OnCompleted([weak](AsyncOperation& done) {
            // The flag makes a second unload of the instance fail; a failed unload leaves it
            // clear, so the unload can be tried again.
            if (const auto live = weak.lock(); live && !done.failed())
                live->released = true;
        });
    }
    return op;
}

int Addressables::ReferenceCount(const std::string& address) {
    const AddressablesState& state = State();
    // Looked up with find, so asking about an unknown address adds no entry.
    auto it = state.referenceCounts.find(address);
    return it == state.referenceCounts.end() ? 0 : it->second;
}

}  // namespace eng
