#include "game/system/assets/AssetSystemFacade.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/AssetOperationCount.h"

namespace game {

namespace {

struct TrackedOperation {
    // Only to see that the operation is gone: no handle of it is left then.
    std::weak_ptr<eng::AsyncOperation> operation;
    std::int32_t version = 0;
};

struct FacadeState {
    // The version each handed-out operation is valid under; a released operation is no longer listed, nor
    // is one that no longer exists (its address may be a later operation's).
    std::map<const eng::AsyncOperation*, TrackedOperation> versions;
    std::int32_t nextVersion = 1;
    // Subscriptions by initialisation operation.
    std::map<const eng::AsyncOperation*, std::vector<AssetSystemFacade::InitializedHandlerPtr>> handlers;
};

FacadeState& State() {
    return eng::Engine::Current().Service<FacadeState>();
}

AssetOperationHandle Track(std::shared_ptr<eng::AsyncOperation> operation, std::string location) {
    FacadeState& state = State();
    // Each load adds an operation; those gone since are dropped here, so that the list holds only the
    // operations still held somewhere instead of one more for every load of the session.
    std::erase_if(state.versions, [](const auto& entry) { return entry.second.operation.expired(); });
    const std::int32_t version = state.nextVersion++;
    state.versions[operation.get()] = TrackedOperation{operation, version};
    return AssetOperationHandle{std::move(operation), version, std::move(location)};
}

}  // namespace

bool AssetOperationHandle::IsValid() const {
    if (!operation)
        return false;
    const FacadeState& state = State();
    auto it = state.versions.find(operation.get());
    return it != state.versions.end() && it->second.version == version;
}

void AssetSystemFacade::AddInitializedHandler(const InitializedHandlerPtr& handler) {
    const std::shared_ptr<eng::AsyncOperation> init = eng::Addressables::InitializeAsync();
    FacadeState& state = State();
    if (init->isDone()) {
        if (handler && *handler)
            (*handler)(AssetOperationHandle{init, 0, "initialization"});
        return;
    }
    std::vector<InitializedHandlerPtr>& list = state.handlers[init.get()];
    const bool first = list.empty();
    list.push_back(handler);
    if (!first)
        return;
    std::weak_ptr<eng::AsyncOperation> weak = init;
    init->OnCompleted([weak](eng::AsyncOperation& done) {
        FacadeState& s = State();
        auto it = s.handlers.find(&done);
        if (it == s.handlers.end())
            return;
        const std::vector<InitializedHandlerPtr> subscribed = std::move(it->second);
        s.handlers.erase(it);
        const AssetOperationHandle handle{weak.lock(), 0, "initialization"};
        for (const InitializedHandlerPtr& h : subscribed)
            if (h && *h)
                (*h)(handle);
    });
}

void AssetSystemFacade::RemoveInitializedHandler(const InitializedHandlerPtr& handler) {
    // Without a current initialisation nothing is subscribed; none is started just to find that out.
    const std::shared_ptr<eng::AsyncOperation> init = eng::Addressables::CurrentInitialization();
    if (init == nullptr)
        return;
    FacadeState& state = State();
    auto it = state.handlers.find(init.get());
    if (it == state.handlers.end())
        return;
    auto found = std::find(it->second.begin(), it->second.end(), handler);
    if (found != it->second.end())
        it->second.erase(found);
}

void AssetSystemFacade::ResetCatalogues() {
    eng::Addressables::ResetInitialization();
}

AssetOperationHandle AssetSystemFacade::LoadSceneAdditive(const std::string& key) {
    return Track(eng::Addressables::LoadSceneAsync(key, true, 100), key);
}

void AssetSystemFacade::UnloadScene(const AssetOperationHandle& handle) {
    if (!handle.IsValid())
        return;
    auto instance = std::dynamic_pointer_cast<eng::SceneInstance>(handle.operation);
    if (!instance)
        return;
    eng::Addressables::UnloadSceneAsync(instance, true);
    State().versions.erase(handle.operation.get());
}

void AssetSystemFacade::ReleaseObject(eng::Object* asset) {
    if (asset != nullptr)
        eng::Addressables::Release(asset);
}

void AssetSystemFacade::Release(eng::Sprite* asset) {
    ReleaseObject(asset);
}

void AssetSystemFacade::Release(eng::GameObject* asset) {
    ReleaseObject(asset);
}

void AssetSystemFacade::Release(eng::Mesh* asset) {
    ReleaseObject(asset);
}

void AssetSystemFacade::Release(eng::Material* asset) {
    ReleaseObject(asset);
}

void AssetSystemFacade::Release(eng::Texture* asset) {
    ReleaseObject(asset);
}

void AssetSystemFacade::Release(eng::TextAsset* asset) {
    ReleaseObject(asset);
}

void AssetSystemFacade::Release(eng::Font* asset) {
    ReleaseObject(asset);
}

std::size_t TrackedAssetOperationCount() {
    return State().versions.size();
}

AssetOperationHandle AssetSystemFacade::LoadAs(const std::string& key, eng::AssetKind kind) {
    return Track(eng::Addressables::LoadAssetAsync(key, kind), key);
}

}  // namespace game
