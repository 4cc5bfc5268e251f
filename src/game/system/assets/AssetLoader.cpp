#include "game/system/assets/AssetLoader.h"

#include "game/system/assets/AssetTableSource.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "game/system/assets/AddressLoadRequest.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/ParticleMeshTable.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/assets/SceneLoadRequest.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/Task.h"

namespace game {

namespace {

// Polls an owner's request once per update until it reports done. A request that throws is finished and
// reported, and a request still waiting when the loader goes away is finished too: an owner waiting on a
// request that can never finish would wait for ever.
class RequestPollTask final : public Task {
public:
    explicit RequestPollTask(std::shared_ptr<AssetLoadRequest> request) : request_(std::move(request)) {}

    void Update() override {
        if (!request_ || !IsRunning())
            return;
        bool done = false;
        try {
            done = request_->Poll();
        } catch (const std::exception& e) {
            eng::Debug::LogError(fmt::format("AssetLoader: loading '{}' / '{}' failed: {}", request_->group,
                                             request_->name, e.what()));
            request_->state = AssetLoadRequest::kFinished;
            done = true;
        }
        if (done)
            SetState(kDone);
    }

    void End() override {
        if (request_ && !IsDone())
            request_->state = AssetLoadRequest::kFinished;
        request_.reset();
    }

private:
    std::shared_ptr<AssetLoadRequest> request_;
};

}  // namespace

void AssetLoader::Awake() {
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
    if (tasks_)
        tasks_->Dispose();
    tasks_ = std::make_unique<TaskRunner>(TaskRunner::kQueued);
    tasks_->Start();
    tablesReady_ = true;
    initialized_ = false;
    SubscribeToInitialization();
}

void AssetLoader::SubscribeToInitialization() {
    const eng::Ref<AssetLoader> self(this);
    const std::int32_t subscription = ++initSubscription_;
    eng::Addressables::InitializeAsync()->OnCompleted([self, subscription](eng::AsyncOperation& result) {
        if (AssetLoader* loader = self.get(); loader != nullptr && loader->initSubscription_ == subscription)
            loader->OnInitialized(result);
    });
}

void AssetLoader::OnInitialized(const eng::AsyncOperation& result) {
    if (!result.failed()) {
        initialized_ = true;
        return;
    }
    eng::Debug::LogWarning("AssetLoader: the asset system did not initialise (" + result.error() +
                           "); retrying");
    eng::Addressables::ResetInitialization();
    SubscribeToInitialization();
}

void AssetLoader::OnDestroy() {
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
    ProcessFinished();
    UpdateTasks();
}

void AssetLoader::UpdateTasks() {
    if (tasks_)
        tasks_->Update();
}

void AssetLoader::ProcessFinished() {
    if (loading_.empty())
        return;
    for (const auto& [address, request] : loading_) {
        if (!request->IsDone())
            continue;
        bool arrived = false;
        if (const auto* scene = dynamic_cast<const SceneLoadRequest*>(request.get())) {
            if (auto instance = scene->GetSceneInstance()) {
                loadedScenes_[address] = std::move(instance);
                arrived = true;
            }
        } else if (eng::Object* asset = request->GetResult(); eng::Alive(asset)) {
            if (HasMeshScanMarker(address) && typeid(*asset) == typeid(eng::GameObject))
                ScanParticleMeshes(static_cast<eng::GameObject*>(asset));
            loaded_[address] = asset;
            arrived = true;
        }
        if (!arrived)
            eng::Debug::LogWarning(
                fmt::format("AssetLoader: could not load '{}': {}", address, request->GetError()));
        finished_.push_back(request);
    }
    for (const auto& request : finished_) {
        loading_.erase(request->GetAddress());
        request->Close(this);
    }
    finished_.clear();
}

bool AssetLoader::HasMeshScanMarker(const std::string& address) {
    const std::size_t at = address.find(kMeshScanMarker);
    return at != std::string::npos && at > 0;
}

void AssetLoader::ScanParticleMeshes(eng::GameObject* root) {
    if (!eng::Alive(root))
        return;
    const ParticleMeshTable& table = ParticleMeshTable::Instance();
    for (const eng::ParticleSystem* particles : root->GetComponentsInChildren<eng::ParticleSystem>(true))
        if (eng::Mesh* mesh = particles->rendererMesh())
            table.Apply(mesh);
}

void AssetLoader::RequireTables() const {
    if (!tablesReady_)
        throw eng::InvalidOperationException("AssetLoader: asked about assets before the loader was set up");
}

bool AssetLoader::IsLoaded(const std::string& address) const {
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
    return std::all_of(names->entries().begin(), names->entries().end(),
                       [this](const auto& entry) { return IsLoaded(entry.second); });
}

bool AssetLoader::HasGroup(const std::string& group) const {
    return ObjectRegistry::Instance().HasGroup(group);
}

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
    for (const auto& [name, address] : entries)
        LoadAs<eng::TextAsset>(address);
}

eng::Object* AssetLoader::FindLoaded(const std::string& address) const {
    RequireTables();
    auto it = loaded_.find(address);
    eng::Object* asset = it == loaded_.end() ? nullptr : it->second.get();
    if (asset == nullptr)
        eng::Debug::LogWarning(fmt::format("AssetLoader: the asset at '{}' is not loaded", address));
    return asset;
}

std::shared_ptr<SteppedLoadTask> AssetLoader::CreateAssetRequest(const std::string& address) const {
    return std::make_shared<AddressLoadRequest>(address, eng::Addressables::LoadAssetAsync(address));
}

std::shared_ptr<SteppedLoadTask> AssetLoader::CreateSceneRequest(const std::string& address) const {
    return std::make_shared<SceneLoadRequest>(address, eng::Addressables::LoadSceneAsync(address, true, 100));
}

std::shared_ptr<SteppedLoadTask> AssetLoader::RefuseType(const std::string& address,
                                                         const std::string& typeName) {
    throw eng::NotSupportedException("AssetLoader cannot load assets of type " + typeName + " (at '" +
                                     address + "')");
}

void AssetLoader::StartLoad(std::shared_ptr<SteppedLoadTask> request) {
    const std::string address = request->GetAddress();
    loading_[address] = request;
    if (!request->Start(this) && !request->IsDone()) {
        // No routine runs for it (the loader is inactive): leaving it "loading" would make every owner wait
        // for ever.
        loading_.erase(address);
        request->Close(this);
        eng::Debug::LogWarning(fmt::format("AssetLoader: could not start loading '{}'", address));
    }
}

std::shared_ptr<eng::SceneInstance> AssetLoader::GetValue(const std::string& address) const {
    RequireTables();
    auto it = loadedScenes_.find(address);
    return it == loadedScenes_.end() ? nullptr : it->second;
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
    if (quiet) {
        log.WriteDebug(LogLevel::General, message);
        return;
    }
    log.Write(LogLevel::General, error.what());
    log.Write(LogLevel::General, message);
}

void AssetLoader::EnqueueInit(std::shared_ptr<AssetLoadRequest> request) {
    if (request && tasks_)
        tasks_->Enqueue(std::make_shared<RequestPollTask>(std::move(request)));
}

void AssetLoader::EnqueueInit(std::function<void()> initialise) {
    if (!initialise || !tasks_)
        return;
    tasks_->Enqueue(ActionTask::Create([initialise = std::move(initialise)] {
        initialise();
        return true;
    }));
}

std::size_t AssetLoader::PendingRequestCount() const {
    return tasks_ ? tasks_->GetActiveCount() + tasks_->GetQueuedCount() : 0;
}

void AssetLoader::Unload(const std::string& address) {
    RequireTables();
    if (auto it = loaded_.find(address); it != loaded_.end()) {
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
    const std::shared_ptr<eng::SceneInstance> instance = std::move(it->second);
    loadedScenes_.erase(it);
    eng::Addressables::UnloadSceneAsync(instance, true);
}

void AssetLoader::UnloadSceneByName(const std::string& group, const std::string& name) {
    UnloadScene(ObjectRegistry::Instance().GetAddress(group, name));
}

void AssetLoader::ReleaseAsset(eng::Object* asset) {
    if (!eng::Alive(asset))
        return;
    const std::type_info& kind = typeid(*asset);
    const bool releasable = kind == typeid(eng::GameObject) ||
                            dynamic_cast<eng::Material*>(asset) != nullptr ||
                            dynamic_cast<eng::Texture*>(asset) != nullptr ||
                            dynamic_cast<eng::TextAsset*>(asset) != nullptr || kind == typeid(eng::Font);
    if (releasable)
        eng::Addressables::Release(asset);
}

eng::Routine AssetLoader::LoadRegistryTableRoutine(std::string address) {
    Instance()->LoadAs<eng::TextAsset>(address);
    while (Instance()->IsLoading(address))
        co_yield nullptr;
    eng::TextAsset* table = Instance()->Get<eng::TextAsset>(address);
    if (table == nullptr)
        co_return;
    ObjectRegistry::Instance().SetStore(RegistryTable::Parse(table->text()));
    Instance()->Unload(address);
}

}  // namespace game
