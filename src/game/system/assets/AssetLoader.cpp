#include "game/system/assets/AssetLoader.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/sound/RegistryTable.h"

namespace game {

void AssetLoader::Awake() {
    if (!RegisterInstance())
        return;
    tablesReady_ = true;
}

void AssetLoader::OnDestroy() {
    // Owner requests still waiting are finished so nobody waits on a loader that is gone.
    for (const auto& task : tasks_)
        task->state = AssetLoadRequest::kFinished;
    tasks_.clear();
    inProgress_.clear();
    loaded_.clear();
    ClearInstance();
}

void AssetLoader::RequireTables() const {
    if (!tablesReady_)
        throw eng::InvalidOperationException("AssetLoader: asked about assets before the loader was set up");
}

bool AssetLoader::IsLoaded(const std::string& address) const {
    RequireTables();
    return loaded_.contains(address);
}

bool AssetLoader::IsLoading(const std::string& address) const {
    RequireTables();
    return inProgress_.contains(address);
}

bool AssetLoader::IsLoadedByName(const std::string& group, const std::string& name) const {
    return IsLoaded(ObjectRegistry::Instance().GetAddress(group, name));
}

eng::Object* AssetLoader::FindLoaded(const std::string& address) const {
    RequireTables();
    auto it = loaded_.find(address);
    eng::Object* asset = it == loaded_.end() ? nullptr : it->second.get();
    if (asset == nullptr)
        eng::Debug::LogWarning(fmt::format("AssetLoader: the asset at '{}' is not loaded", address));
    return asset;
}

std::shared_ptr<AssetLoaderRequest> AssetLoader::CreateRequestFor(const std::string& address,
                                                                  std::type_index type,
                                                                  const std::string& typeName) const {
    if (type != std::type_index(typeid(eng::TextAsset)))
        throw eng::NotSupportedException("AssetLoader cannot load assets of type " + typeName + " (at '" +
                                         address + "')");
    auto operation = std::make_shared<AssetLoadOperation>();
    eng::Engine& engine = eng::Engine::Current();
    engine.ScheduleCompletion(operation, engine.config().assetLatencyFrames, [operation, address] {
        try {
            eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(address);
            if (asset == nullptr) {
                operation->Fail("no text asset in the data folder at this address");
                return;
            }
            operation->result = asset;
            operation->Complete();
        } catch (const std::exception& e) {
            operation->Fail(e.what());
        }
    });
    return std::make_shared<AssetLoaderRequest>(address, type, typeName, std::move(operation));
}

bool AssetLoaderRequest::Start(const std::shared_ptr<AssetLoaderRequest>& request, AssetLoader* loader) {
    if (!eng::Alive(loader) || request->started)
        return false;
    request->routine = loader->StartCoroutine(loader->LoadRoutine(request, request->operation));
    request->started = static_cast<bool>(request->routine);
    return request->started;
}

void AssetLoader::StartLoad(std::shared_ptr<AssetLoaderRequest> request) {
    const std::string address = request->address;
    inProgress_[address] = request;
    if (!AssetLoaderRequest::Start(request, this) && inProgress_.contains(address)) {
        // No coroutine runs for it (the loader is inactive): leaving it "in progress" would make every owner
        // wait for ever.
        inProgress_.erase(address);
        eng::Debug::LogWarning(fmt::format("AssetLoader: could not start loading '{}'", address));
    }
}

eng::Routine AssetLoader::LoadRoutine(std::weak_ptr<AssetLoaderRequest> request,
                                      std::shared_ptr<AssetLoadOperation> operation) {
    if (!operation->isDone())
        co_yield std::shared_ptr<eng::AsyncOperation>(operation);
    if (const auto live = request.lock())
        FinishLoad(*live);
}

void AssetLoader::FinishLoad(const AssetLoaderRequest& request) {
    auto it = inProgress_.find(request.address);
    if (it == inProgress_.end() || it->second.get() != &request)
        return;
    inProgress_.erase(it);
    eng::Object* asset = request.operation->result.get();
    if (request.operation->failed() || asset == nullptr) {
        eng::Debug::LogWarning(fmt::format("AssetLoader: could not load '{}' as {}: {}", request.address,
                                           request.typeName, request.operation->error()));
        return;
    }
    loaded_[request.address] = asset;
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
    if (request)
        tasks_.push_back(std::move(request));
}

void AssetLoader::Update() {
    if (tasks_.empty())
        return;
    // Polling may enqueue further requests; those wait for the next frame.
    std::vector<std::shared_ptr<AssetLoadRequest>> polling = std::move(tasks_);
    tasks_.clear();
    std::vector<std::shared_ptr<AssetLoadRequest>> remaining;
    for (auto& task : polling) {
        bool done = false;
        try {
            done = task->Poll();
        } catch (const std::exception& e) {
            // An owner waiting on a request that can never finish would wait for ever: finish it and report.
            eng::Debug::LogError(fmt::format("AssetLoader: loading '{}' / '{}' failed: {}", task->group,
                                             task->name, e.what()));
            task->state = AssetLoadRequest::kFinished;
            done = true;
        }
        if (!done)
            remaining.push_back(std::move(task));
    }
    remaining.insert(remaining.end(), std::make_move_iterator(tasks_.begin()),
                     std::make_move_iterator(tasks_.end()));
    tasks_ = std::move(remaining);
}

void AssetLoader::Unload(const std::string& address) {
    RequireTables();
    auto it = loaded_.find(address);
    if (it == loaded_.end())
        return;
    const bool isText = dynamic_cast<eng::TextAsset*>(it->second.get()) != nullptr;
    loaded_.erase(it);
    if (isText)
        eng::Engine::Current().assets().Release(address);
}

void AssetLoader::UnloadByName(const std::string& group, const std::string& name) {
    Unload(ObjectRegistry::Instance().GetAddress(group, name));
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
