/*
 * Carries each address through a small life cycle: StartLoad files a request in loading_,
 * ProcessFinished collects it once it is done, and the result moves to loaded_ or, for a scene, to
 * loadedScenes_. Lookups and unloads work on those tables alone, and calls that take a group and a
 * name first turn the pair into an address through ObjectRegistry. Init has to run before any of
 * this, because RequireTables throws until then. Beside the loads, a task runner polls the queued
 * steps of other components, and a handler follows the asset system's initialisation.
 */
#include "game/system/assets/AssetLoader.h"

#include "game/system/assets/AssetTableSource.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "game/system/assets/AddressLoadRequest.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/MeshColourTable.h"
#include "game/system/assets/SceneLoadRequest.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/Task.h"

namespace game {

namespace {

// Polls an owner's load step once per update until it reports done. A step that throws is abandoned and
// reported, and a step still waiting when the loader goes away is abandoned too: an owner waiting on a step
// that can never finish would wait for ever.
class StepPollTask final : public Task {
public:
    explicit StepPollTask(std::shared_ptr<LoadStep> step) : step_(std::move(step)) {}

    void Update() override {
        // End resets step_, so an Update that comes after it has nothing left to poll.
        if (!step_ || !IsRunning())
            return;
        bool done = false;
        try {
            done = step_->Poll();
        } catch (const std::exception& e) {
            eng::Debug::LogError(fmt::format("AssetLoader: {} failed: {}", Describe(), e.what()));
            // Setting done after the Abandon ends the task, so End finds it done and does not
            // abandon the same step twice.
            step_->Abandon();
            done = true;
        }
        if (done)
            SetState(kDone);
    }

    void End() override {
        if (step_ && !IsDone())
            step_->Abandon();
        step_.reset();
    }

private:
    std::string Describe() const {
        // Only an AssetLoadRequest carries a group and a name to report; for any other step the
        // cast gives null and the general text is used.
        if (const auto* request = dynamic_cast<const AssetLoadRequest*>(step_.get()))
            return fmt::format("loading '{}' / '{}'", request->group, request->name);
        return "a queued load step";
    }

    std::shared_ptr<LoadStep> step_;
};

}  // namespace

void AssetLoader::Awake() {
    // A loader that is refused as the instance stops here: it has no task runner, its tables are
    // not ready, and the table source already installed is not replaced.
    if (!RegisterInstance())
        return;
    MasterTableSource::Install(std::make_shared<AssetTableSource>());
    Init();
}

void AssetLoader::Init() {
    loading_.clear();
    finished_.clear();
    loaded_.clear();
    loadedScenes_.clear();
    // On a repeated Init the old runner is disposed before it is replaced, so its tasks are ended
    // rather than just dropped.
    if (tasks_)
        tasks_->Dispose();
    tasks_ = std::make_unique<TaskRunner>(TaskRunner::kQueued);
    tasks_->Start();
    // Lookups and loads depend on this flag, not on initialized_, so they work while the asset
    // system is still initialising.
    tablesReady_ = true;
    initialized_ = false;
    SubscribeToInitialization();
}

void AssetLoader::SubscribeToInitialization() {
    if (initHandler_)
        AssetSystemFacade::RemoveInitializedHandler(initHandler_);
    // The handler may be called after the loader is gone, so it captures a Ref it can test instead
    // of a bare this. It knows itself only through a weak_ptr: a shared_ptr stored inside the
    // function it owns would be a cycle and would never be freed.
    const eng::Ref<AssetLoader> self(this);
    // Only this subscription is heard: a loader initialised again drops the handler it had before.
    initHandler_ = std::make_shared<AssetSystemFacade::InitializedHandler>();
    *initHandler_ = [self, handler = std::weak_ptr<AssetSystemFacade::InitializedHandler>(initHandler_)](
                        const AssetOperationHandle& result) {
        if (AssetLoader* loader = self.get(); loader != nullptr && loader->initHandler_ == handler.lock())
            loader->OnInitialized(result);
    };
    AssetSystemFacade::AddInitializedHandler(initHandler_);
}

void AssetLoader::OnInitialized(const AssetOperationHandle& result) {
    // A result without an operation counts as a failure, just like an operation that failed.
    if (result.operation != nullptr && !result.operation->failed()) {
        initialized_ = true;
        AssetSystemFacade::RemoveInitializedHandler(initHandler_);
        return;
    }
    const std::string reason = result.operation != nullptr ? result.operation->error() : "no operation";
    eng::Debug::LogWarning("AssetLoader: the asset system did not initialise (" + reason + "); retrying");
    AssetSystemFacade::ResetCatalogues();
    // Taken off before it is put on again, so repeated failures still leave a single subscription.
    // The handler object stays the same, which keeps the comparison inside its lambda true for the
    // next attempt.
    AssetSystemFacade::RemoveInitializedHandler(initHandler_);
    AssetSystemFacade::AddInitializedHandler(initHandler_);
}

void AssetLoader::OnDestroy() {
    if (initHandler_) {
        AssetSystemFacade::RemoveInitializedHandler(initHandler_);
        initHandler_.reset();
    }
    // The tasks end before the tables are cleared, so a step abandoned here still finds the
    // loader's entries in place.
    if (tasks_)
        tasks_->Dispose();
    for (auto& [address, request] : loading_)
        request->Close(this);
    loading_.clear();
    finished_.clear();
    loaded_.clear();
    loadedScenes_.clear();
    // A duplicate loader destroyed at its Awake leaves the instance's source in place.
    if (HasInstance() && Instance().get() == this)
        MasterTableSource::Install(nullptr);
    ClearInstance();
}

void AssetLoader::Update() {
    // Finished loads are taken in first, so a step polled later in this same Update already sees
    // them as loaded.
    ProcessFinished();
    UpdateTasks();
}

void AssetLoader::UpdateTasks() {
    // There is no runner before Init, nor in a loader that was refused as the instance.
    if (tasks_)
        tasks_->Update();
}

void AssetLoader::ProcessFinished() {
    if (loading_.empty())
        return;
    // Finished requests are only collected in this pass and erased in the next one, since erasing
    // the current entry would invalidate the iterator of the range loop.
    for (const auto& [address, request] : loading_) {
        if (!request->IsDone())
            continue;
        bool arrived = false;
        if (const auto* scene = dynamic_cast<const SceneLoadRequest*>(request.get())) {
            if (scene->GetSceneInstance() != nullptr) {
                // The handle is kept rather than the scene instance, because UnloadScene needs it;
                // GetValue derives the instance from it.
                loadedScenes_[address] = scene->GetHandle();
                arrived = true;
            }
        } else if (eng::Object* asset = request->GetResult(); eng::Alive(asset)) {
            // The scan comes before the asset enters loaded_, so no lookup hands out the prefab
            // with its meshes still unprocessed. The typeid test takes exactly a GameObject, not a
            // derived type.
            if (HasMeshScanMarker(address) && typeid(*asset) == typeid(eng::GameObject))
                ScanParticleMeshes(static_cast<eng::GameObject*>(asset));
            loaded_[address] = asset;
            arrived = true;
        }
        if (!arrived)
            eng::Debug::LogWarning(
                fmt::format("AssetLoader: could not load '{}': {}", address, request->GetError()));
        // Failed loads are collected as well: if one stayed in loading_, LoadAs would take the
        // address for one in progress and never try it again.
        finished_.push_back(request);
    }
    for (const auto& request : finished_) {
        // finished_ still shares ownership of the request, so it outlives this erase and can be
        // closed afterwards.
        loading_.erase(request->GetAddress());
        request->Close(this);
    }
    finished_.clear();
}

bool AssetLoader::HasMeshScanMarker(const std::string& address) {
    // Only the first occurrence counts, and it must not be at the start: "prefabs/effects/fire" is
    // found at 8 and gives true, while "effects/fire" is found at 0 and gives false.
    const std::size_t at = address.find(kMeshScanMarker);
    return at != std::string::npos && at > 0;
}

void AssetLoader::ScanParticleMeshes(eng::GameObject* root) {
    if (!eng::Alive(root))
        return;
    const MeshColourTable& table = MeshColourTable::Instance();
    for (const eng::ParticleSystem* particles : root->GetComponentsInChildren<eng::ParticleSystem>(true))
        if (eng::Mesh* mesh = particles->rendererMesh())
            table.Apply(mesh);
}

void AssetLoader::RequireTables() const {
    if (!tablesReady_)
        throw eng::InvalidOperationException("AssetLoader: asked about assets before the loader was set up");
}

bool AssetLoader::IsLoaded(const std::string& address) const {
    // Only the presence of an entry is tested, not whether its asset is still alive.
    RequireTables();
    return loaded_.contains(address) || loadedScenes_.contains(address);
}

bool AssetLoader::IsLoading(const std::string& address) const {
    RequireTables();
    return loading_.contains(address);
}

bool AssetLoader::IsLoadedByName(const std::string& group, const std::string& name) const {
    return IsLoaded(ObjectRegistry::Instance().GetAddress(group, name));
}

bool AssetLoader::IsGroupLoaded(const std::string& group) const {
    const RegistryGroup* names = ObjectRegistry::Instance().GetGroup(group);
    if (names == nullptr)
        return true;
    // A group without entries counts as loaded, since all_of is true for an empty range.
    return std::all_of(names->entries().begin(), names->entries().end(),
                       [this](const auto& entry) { return IsLoaded(entry.second); });
}

bool AssetLoader::HasGroup(const std::string& group) const {
    return ObjectRegistry::Instance().HasGroup(group);
}

// Files the request without starting it, replacing one already filed there. The address must equal
// the request's own GetAddress, because ProcessFinished erases by that.
void AssetLoader::SetLoading(const std::string& address, std::shared_ptr<SteppedLoadTask> request) {
    RequireTables();
    loading_[address] = std::move(request);
}

void AssetLoader::LoadGroup(const std::string& group) {
    const RegistryGroup* names = ObjectRegistry::Instance().GetGroup(group);
    if (names == nullptr)
        return;
    // Copied: a load may not change the registry, but the loop must not depend on it.
    const auto entries = names->entries();
    // LoadAs skips addresses that are loaded or loading, so asking for the same group again starts
    // only what is absent.
    for (const auto& [name, address] : entries)
        LoadAs<eng::TextAsset>(address);
}

std::optional<std::string> AssetLoader::AddressOf(const std::string& group, const std::string& name) const {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The group is tested separately so that an unknown group ends in a warning and no address,
    // while an unknown name in a known group still throws from GetAddress.
    if (registry.GetGroup(group) == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("AssetLoader: '{}' of group '{}' is not loaded: the registry has no group '{}'", name,
                        group, group));
        return std::nullopt;
    }
    return registry.GetAddress(group, name);
}

eng::Object* AssetLoader::FindLoaded(const std::string& address) const {
    RequireTables();
    auto it = loaded_.find(address);
    // An entry whose Ref no longer yields an object is treated like a missing one, with the same
    // warning.
    eng::Object* asset = it == loaded_.end() ? nullptr : it->second.get();
    if (asset == nullptr)
        eng::Debug::LogWarning(fmt::format("AssetLoader: the asset at '{}' is not loaded", address));
    return asset;
}

std::shared_ptr<SteppedLoadTask> AssetLoader::CreateAssetRequest(const AssetOperationHandle& handle) {
    // The handle holds its operation under a more general type; the cast recovers the load handle
    // and gives null if the operation is of another kind.
    return std::make_shared<AddressLoadRequest>(
        handle.location, std::dynamic_pointer_cast<eng::AssetLoadHandle>(handle.operation));
}

std::shared_ptr<SteppedLoadTask> AssetLoader::CreateSceneRequest(const std::string& address) const {
    // The engine's scene load begins here, before StartLoad has filed the request.
    return std::make_shared<SceneLoadRequest>(address, AssetSystemFacade::LoadSceneAdditive(address));
}

std::shared_ptr<SteppedLoadTask> AssetLoader::RefuseType(const std::string& address,
                                                         const std::string& typeName) {
    // Nothing is ever returned; the declared return type lets CreateRequest use this call like its
    // other branches.
    throw eng::NotSupportedException("AssetLoader cannot load assets of type " + typeName + " (at '" +
                                     address + "')");
}

void AssetLoader::StartLoad(std::shared_ptr<SteppedLoadTask> request) {
    const std::string address = request->GetAddress();
    // Filed before Start, so whatever runs inside Start already sees the address as loading. A
    // request that is done when Start returns false stays filed, and ProcessFinished takes it.
    loading_[address] = request;
    if (!request->Start(this) && !request->IsDone()) {
        // No routine runs for it (the loader is inactive) and nothing would start one later: left in the
        // in-progress table, every owner waiting on the address would wait for ever. It is dropped instead,
        // with an error, and a later request may try again.
        loading_.erase(address);
        // The parameter still owns the request after the erase, so closing it here is valid.
        request->Close(this);
        eng::Debug::LogError(
            fmt::format("AssetLoader: could not start loading '{}': the loader is not active", address));
    }
}

std::shared_ptr<eng::SceneInstance> AssetLoader::GetValue(const std::string& address) const {
    RequireTables();
    auto it = loadedScenes_.find(address);
    return it == loadedScenes_.end() ? nullptr
                                     : std::dynamic_pointer_cast<eng::SceneInstance>(it->second.operation);
}

std::shared_ptr<eng::SceneInstance> AssetLoader::GetSceneOf(const std::string& group,
                                                            const std::string& name) const {
    return GetValue(ObjectRegistry::Instance().GetAddress(group, name));
}

void AssetLoader::ReportUnknownName(const std::string& group, const std::string& name, bool quiet,
                                    const FileNotFoundException& error) {
    const std::string message =
        fmt::format("AssetLoader: cannot load '{}' / '{}': the registry does not list it", group, name);
    Log& log = Log::Instance();
    // A quiet request still leaves its message in the debug log, but without the registry's error
    // text.
    if (quiet) {
        log.WriteDebug(LogLevel::General, message);
        return;
    }
    log.Write(LogLevel::General, error.what());
    log.Write(LogLevel::General, message);
}

void AssetLoader::EnqueueInit(std::shared_ptr<LoadStep> step) {
    // A null step, or a call before Init has made the runner, is dropped without a message.
    if (step && tasks_)
        tasks_->Enqueue(std::make_shared<StepPollTask>(std::move(step)));
}

void AssetLoader::EnqueueInit(std::function<void()> initialise) {
    if (!initialise || !tasks_)
        return;
    // The action reports itself finished at once by returning true, unlike a LoadStep, which is
    // polled until it is done.
    tasks_->Enqueue(ActionTask::Create([initialise = std::move(initialise)] {
        initialise();
        return true;
    }));
}

std::size_t AssetLoader::PendingRequestCount() const {
    return tasks_ ? tasks_->GetActiveCount() + tasks_->GetQueuedCount() : 0;
}

// A load still in progress is not cancelled: it sits in loading_, and its asset enters loaded_
// when it finishes.
void AssetLoader::Unload(const std::string& address) {
    RequireTables();
    if (auto it = loaded_.find(address); it != loaded_.end()) {
        // The pointer is copied out first because the erase destroys the entry; by the time of the
        // release, lookups no longer find the asset.
        eng::Object* asset = it->second.get();
        loaded_.erase(it);
        ReleaseAsset(asset);
        return;
    }
    // A scene is no asset to release; UnloadScene takes it out of the engine.
    loadedScenes_.erase(address);
}

void AssetLoader::UnloadByName(const std::string& group, const std::string& name) {
    Unload(ObjectRegistry::Instance().GetAddress(group, name));
}

void AssetLoader::UnloadGroupExcept(const std::string& group, const std::vector<std::string>* keep) {
    const RegistryGroup* names = ObjectRegistry::Instance().GetGroup(group);
    if (names == nullptr)
        return;
    const auto entries = names->entries();
    // The list in keep holds names, not addresses. With names a, b and c and a keep of b, a and c
    // are unloaded; an empty keep spares nothing, just like a null one.
    for (const auto& [name, address] : entries)
        if (keep == nullptr || std::find(keep->begin(), keep->end(), name) == keep->end())
            Unload(address);
}

void AssetLoader::UnloadScene(const std::string& address) {
    RequireTables();
    auto it = loadedScenes_.find(address);
    if (it == loadedScenes_.end()) {
        eng::Debug::LogWarning(fmt::format("AssetLoader: no scene is loaded at '{}' to unload", address));
        return;
    }
    // Moved out before the erase destroys the entry, as the handle is still needed to unload the
    // scene. A second call for the address finds no entry and only warns.
    const AssetOperationHandle handle = std::move(it->second);
    loadedScenes_.erase(it);
    AssetSystemFacade::UnloadScene(handle);
}

void AssetLoader::UnloadSceneByName(const std::string& group, const std::string& name) {
    UnloadScene(ObjectRegistry::Instance().GetAddress(group, name));
}

void AssetLoader::ReleaseAsset(eng::Object* asset) {
    if (!eng::Alive(asset))
        return;
    // The typeid of the dereferenced pointer is the object's real type, so these tests reject
    // derived kinds, which the dynamic_cast branches accept. Each branch casts so that Release
    // receives the concrete type instead of eng::Object.
    const std::type_info& kind = typeid(*asset);
    if (kind == typeid(eng::Sprite))
        AssetSystemFacade::Release(static_cast<eng::Sprite*>(asset));
    else if (kind == typeid(eng::GameObject))
        AssetSystemFacade::Release(static_cast<eng::GameObject*>(asset));
    else if (kind == typeid(eng::Mesh))
        AssetSystemFacade::Release(static_cast<eng::Mesh*>(asset));
    else if (auto* material = dynamic_cast<eng::Material*>(asset))
        AssetSystemFacade::Release(material);
    else if (auto* texture = dynamic_cast<eng::Texture*>(asset))
        AssetSystemFacade::Release(texture);
    else if (auto* text = dynamic_cast<eng::TextAsset*>(asset))
        AssetSystemFacade::Release(text);
    else if (kind == typeid(eng::Font))
        AssetSystemFacade::Release(static_cast<eng::Font*>(asset));
}

}  // namespace game
