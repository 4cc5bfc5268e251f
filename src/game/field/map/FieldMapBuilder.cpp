#include "game/field/map/FieldMapBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldMapViewLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapCatalog.h"
#include "game/field/map/MapCatalogHandle.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/LoadStep.h"

namespace game {

namespace {

// A catalogue load polled as a load step: finished once its text arrived (read or failed).
class CatalogueStep : public LoadStep {
public:
    explicit CatalogueStep(std::shared_ptr<MapCatalogHandle> handle) : handle_(std::move(handle)) {}
    bool Poll() override {
        if (!finished_ && handle_->Poll())
            finished_ = true;
        return finished_;
    }
    bool IsFinished() const override { return finished_ || handle_->IsLoaded() || handle_->HasFailed(); }
    void Abandon() override {
        if (!handle_->IsLoaded() && !handle_->HasFailed())
            handle_->Fail("the catalogue load was abandoned");
        finished_ = true;
    }

private:
    std::shared_ptr<MapCatalogHandle> handle_;
    bool finished_ = false;
};

}  // namespace

// A map view load polled as a load step: finished once done, missing or failed (a load that throws fails
// with its error); disposed when abandoned.
class MapViewStep : public LoadStep {
public:
    MapViewStep(std::shared_ptr<FieldMapViewLoader> loader, std::string group)
        : loader_(std::move(loader)), group_(std::move(group)) {}
    bool Poll() override {
        if (!IsFinished()) {
            try {
                loader_->Update();
            } catch (const std::exception& error) {
                error_ = error.what();
            }
        }
        return IsFinished();
    }
    bool IsFinished() const override {
        return !error_.empty() || loader_->IsDone() || loader_->IsMissing() || loader_->IsFailed();
    }
    void Abandon() override {
        if (!IsFinished())
            error_ = "the map view load was abandoned";
        loader_->Dispose();
    }
    // Why the load ended without its view; empty while it runs or once done.
    std::string Failure() const {
        if (!error_.empty())
            return error_;
        if (loader_->IsFailed())
            return loader_->GetFailure();
        if (loader_->IsMissing())
            return "its catalogue has no such map";
        return std::string();
    }
    const std::string& GetGroup() const { return group_; }

private:
    std::shared_ptr<FieldMapViewLoader> loader_;
    std::string group_;
    std::string error_;
};

namespace {

template <class Table>
void Promote(Table& pending, Table& ready,
             const std::function<bool(const typename Table::mapped_type&)>& done) {
    std::vector<std::string> finished;
    for (const auto& [name, value] : pending)
        if (done(value))
            finished.push_back(name);
    for (const std::string& name : finished) {
        ready[name] = pending.at(name);
        pending.erase(name);
    }
}

}  // namespace

FieldMapBuilder::FieldMapBuilder() : actorViewPool_(std::make_shared<FieldActorViewPool>()) {}
FieldMapBuilder::~FieldMapBuilder() = default;

std::shared_ptr<const MapLoadRequest> FieldMapBuilder::RequestOf(const Args& args) {
    if (args.empty())
        throw eng::InvalidCastException("a map load step was given no request");
    if (const auto* request = std::any_cast<std::shared_ptr<const MapLoadRequest>>(&args.front());
        request != nullptr && *request != nullptr)
        return *request;
    throw eng::InvalidCastException("a map load step's first argument is not a map load request");
}

bool FieldMapBuilder::OnRequest(const MapLoadRequest&) {
    return true;
}

bool FieldMapBuilder::QueueCommonAssets(Args&) {
    QueueCommonObjects();
    return true;
}

bool FieldMapBuilder::RunRequestHook(Args& args) {
    return OnRequest(*RequestOf(args));
}

bool FieldMapBuilder::PrepareMap(Args& args) {
    const std::shared_ptr<const MapLoadRequest> request = RequestOf(args);
    const std::string& mapName = request->GetMapName();
    if (FieldEntity* held = GetHeldMap(mapName)) {
        ComputeVariantTable(held->GetId());
        if (!variantTable.has_value() || !HasEntriesNotIn(*variantTable, held->GetExtraTable())) {
            variantTable.reset();
            return true;
        }
        // The held map was built for another selection: it goes, and the map is loaded as one not held.
        DestroyMap(held);
    }
    const std::string& group = request->GetAssetGroupName();
    RequestGroupDefinition(group);
    const std::int32_t wrapMode = MasterData::GetRequired<LocationRecord>(request->GetMapId()).GetInt(12);
    ComputeVariantTable(request->GetMapId());
    std::shared_ptr<MapCatalogHandle> handle;
    if (auto it = readyGroupDefs_.find(group); it != readyGroupDefs_.end())
        handle = it->second;
    else if (auto pending = pendingGroupDefs_.find(group); pending != pendingGroupDefs_.end())
        handle = pending->second;
    else
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the catalogue of map group '{}' was not requested", group));
    StartMapViewLoad(request, std::move(handle), mapName, wrapMode);
    return true;
}

bool FieldMapBuilder::WaitForPendingInits(Args&) {
    return pendingInits_.empty();
}

const std::shared_ptr<FieldMapView>& FieldMapBuilder::ReadyViewOf(const Args& args) const {
    const std::string& mapName = RequestOf(args)->GetMapName();
    auto it = readyMapViews_.find(mapName);
    if (it == readyMapViews_.end())
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map view of '{}' is not loaded", mapName));
    return it->second;
}

bool FieldMapBuilder::QueueMapObjectAssets(Args& args) {
    QueueMapObjectAssetsOf(*ReadyViewOf(args));
    return true;
}

bool FieldMapBuilder::QueueMapExtraAssets(Args& args) {
    // The tile mesh's extra assets come with the map data; only the ready view is required here.
    ReadyViewOf(args);
    return true;
}

bool FieldMapBuilder::QueueEntityAssets(Args& args) {
    QueueEntityAssetsOf(*ReadyViewOf(args));
    return true;
}

bool FieldMapBuilder::CheckRequest(Args& args) {
    RequestOf(args);
    return true;
}

void FieldMapBuilder::RequestGroupDefinition(const std::string& group) {
    if (pendingGroupDefs_.count(group) > 0 || readyGroupDefs_.count(group) > 0)
        return;
    std::shared_ptr<MapCatalogHandle> handle = MapCatalogLoader::StartLoad(group, kCatalogueAssetName);
    pendingGroupDefs_[group] = handle;
    QueueInit(std::make_shared<CatalogueStep>(std::move(handle)));
}

void FieldMapBuilder::StartMapViewLoad(const std::shared_ptr<const MapLoadRequest>& request,
                                       std::shared_ptr<MapCatalogHandle> catalogue,
                                       const std::string& mapName, std::int32_t wrapMode) {
    if (readyMapViews_.count(mapName) > 0)
        return;
    if (pendingMapViews_.count(mapName) > 0)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map view of '{}' is already loading", mapName));
    auto loader = std::make_shared<FieldMapViewLoader>(std::move(catalogue), request);
    if (variantTable.has_value())
        loader->variantTable = *variantTable;
    pendingMapViews_[mapName] = loader->Begin(mapName, false, wrapMode, true);
    auto step = std::make_shared<MapViewStep>(std::move(loader), request->GetAssetGroupName());
    viewLoaders_[mapName] = step;
    QueueInit(std::move(step));
}

void FieldMapBuilder::QueueInit(std::shared_ptr<LoadStep> step) {
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->EnqueueInit(step);
    pendingInits_.push_back(std::move(step));
}

void FieldMapBuilder::Update() {
    ++updates_;
    // The builder polls its own steps too, so a load goes on whether or not the asset loader runs.
    // A step whose poll throws is abandoned (it then counts as finished) and its error recorded.
    for (const std::shared_ptr<LoadStep>& step : std::vector<std::shared_ptr<LoadStep>>(pendingInits_)) {
        if (step->IsFinished())
            continue;
        try {
            step->Poll();
        } catch (const std::exception& error) {
            step->Abandon();
            RecordLoadError(fmt::format("FieldMapBuilder: a load step failed: {}", error.what()));
        }
    }
    std::erase_if(pendingInits_, [](const std::shared_ptr<LoadStep>& step) { return step->IsFinished(); });

    if (!pendingGroupDefs_.empty()) {
        for (auto it = pendingGroupDefs_.begin(); it != pendingGroupDefs_.end();) {
            if (!it->second->HasFailed()) {
                ++it;
                continue;
            }
            // The failed load is forgotten with the map views that wait for it, so that a later request
            // asks again.
            const std::string group = it->first;
            RecordLoadError(fmt::format("FieldMapBuilder: the catalogue of map group '{}' did not load: {}",
                                        group, it->second->GetError()));
            it = pendingGroupDefs_.erase(it);
            std::erase_if(viewLoaders_, [&](const auto& entry) {
                if (entry.second->GetGroup() != group)
                    return false;
                entry.second->Abandon();
                pendingMapViews_.erase(entry.first);
                return true;
            });
        }
        std::vector<std::string> promoted;
        for (const auto& [group, handle] : pendingGroupDefs_)
            if (handle->IsLoaded())
                promoted.push_back(group);
        Promote(pendingGroupDefs_, readyGroupDefs_,
                [](const std::shared_ptr<MapCatalogHandle>& handle) { return handle->IsLoaded(); });
        // Each ready catalogue's assets are asked for twice: as named, and their optional second forms.
        for (const std::string& group : promoted)
            if (const std::shared_ptr<MapCatalog>& catalog = readyGroupDefs_.at(group)->GetCatalog()) {
                QueueCatalogAssets(*catalog, nullptr);
                QueueCatalogAssets(*catalog, kCatalogueAssetSuffix);
            }
    }
    if (!pendingMapViews_.empty()) {
        for (auto it = viewLoaders_.begin(); it != viewLoaders_.end();) {
            const std::string failure = it->second->Failure();
            if (failure.empty()) {
                ++it;
                continue;
            }
            RecordLoadError(
                fmt::format("FieldMapBuilder: the map '{}' did not load: {}", it->first, failure));
            pendingMapViews_.erase(it->first);
            it = viewLoaders_.erase(it);
        }
        Promote(pendingMapViews_, readyMapViews_,
                [](const std::shared_ptr<FieldMapView>& view) { return view->isLoaded; });
        for (const auto& [name, view] : readyMapViews_)
            viewLoaders_.erase(name);
    }
}

void FieldMapBuilder::RecordLoadError(const std::string& message) {
    if (!loadError_.has_value())
        loadError_ = message;
}

std::optional<std::string> FieldMapBuilder::TakeLoadError() {
    std::optional<std::string> error = std::move(loadError_);
    loadError_.reset();
    return error;
}

FieldEntity* FieldMapBuilder::GetHeldMap(const std::string& mapName) const {
    auto it = heldMaps_.find(mapName);
    return it == heldMaps_.end() ? nullptr : it->second.get();
}

bool FieldMapBuilder::IsMapViewLoaded(const std::string& mapName) const {
    auto it = readyMapViews_.find(mapName);
    return it != readyMapViews_.end() && it->second != nullptr && it->second->isLoaded;
}

bool FieldMapBuilder::HasEntriesNotIn(const std::map<std::int32_t, std::int32_t>& a,
                                      const std::map<std::int32_t, std::int32_t>& b) {
    return std::any_of(a.begin(), a.end(), [&b](const auto& entry) {
        const auto it = b.find(entry.first);
        return it == b.end() || it->second != entry.second;
    });
}

void FieldMapBuilder::HoldMap(std::shared_ptr<FieldEntity> map) {
    if (map == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: a held map must not be null");
    const std::string name = map->GetMapName().value_or(std::string());
    heldMaps_[name] = std::move(map);
}

void FieldMapBuilder::ActivateMap(const std::string& mapName) {
    if (currentMap_ != nullptr && currentMap_->GetRootObject() != nullptr)
        currentMap_->GetRootObject()->SetActive(false);
    auto it = heldMaps_.find(mapName);
    currentMap_ = it == heldMaps_.end() ? nullptr : it->second;
    if (currentMap_ != nullptr && currentMap_->GetRootObject() != nullptr)
        currentMap_->GetRootObject()->SetActive(true);
}

void FieldMapBuilder::ReleaseCurrentMap(bool keep) {
    if (keep)
        return;
    if (currentMap_ != nullptr) {
        const std::string name = currentMap_->GetName();
        DestroyMap(currentMap_.get());
        ReleaseMapAssets(name);
        currentMap_ = nullptr;
    }
    eng::Resources::UnloadUnusedAssets();
}

void FieldMapBuilder::DestroyMap(FieldEntity* map) {
    if (map == nullptr)
        return;
    std::shared_ptr<FieldEntity> keepAlive;
    const std::string key = map->GetMapName().value_or(std::string());
    if (auto it = heldMaps_.find(key); it != heldMaps_.end() && it->second.get() == map) {
        keepAlive = it->second;
        heldMaps_.erase(it);
    }
    readyGroupDefs_.erase(key);
    readyMapViews_.erase(key);
    eng::GameObject* root = map->GetRootObject();
    map->Destroy();
    if (root != nullptr)
        eng::Object::Destroy(root);
    if (currentMap_.get() == map)
        currentMap_ = nullptr;
}

void FieldMapBuilder::DestroyMapsWithLinkedId(std::int32_t linkedId) {
    std::vector<FieldEntity*> matches;
    for (const auto& [name, map] : heldMaps_)
        if (map->GetLinkedId() == linkedId)
            matches.push_back(map.get());
    for (FieldEntity* map : matches)
        DestroyMap(map);
}

void FieldMapBuilder::DestroyAllMaps() {
    currentMap_ = nullptr;
    std::vector<std::shared_ptr<FieldEntity>> all;
    for (const auto& [name, map] : heldMaps_)
        all.push_back(map);
    for (const std::shared_ptr<FieldEntity>& map : all)
        DestroyMap(map.get());
}

void FieldMapBuilder::ReleaseMapAssets(const std::string& groupName) {
    readyGroupDefs_.erase(groupName);
    pendingGroupDefs_.erase(groupName);
    loadedAssetTables_.erase(groupName);
    for (const std::string& group : actorViewGroups_) {
        actorViewPool_->RemoveSource(group);
        if (AssetLoader::HasInstance())
            AssetLoader::Instance()->UnloadGroupExcept(group, nullptr);
    }
    actorViewGroups_.clear();
    ReleaseLoadedAssets();
    // The character groups of the common objects stay (none before the common objects were asked for).
    const auto kept = [this](const std::string& group) {
        return keepGroups_.has_value() &&
               std::find(keepGroups_->begin(), keepGroups_->end(), group) != keepGroups_->end();
    };
    std::erase_if(characterCache_, [&](auto& entry) {
        if (kept(entry.first))
            return false;
        for (auto& [key, character] : entry.second)
            character->Dispose();
        return true;
    });
    std::erase_if(characterGroupKinds_, [&](const auto& entry) {
        if (kept(entry.first))
            return false;
        if (AssetLoader::HasInstance())
            AssetLoader::Instance()->UnloadGroupExcept(entry.first, nullptr);
        return true;
    });
    if (AssetLoader::HasInstance()) {
        if (FieldSpriteEffectManager::HasExtraB(groupName, kCatalogueAssetName)) {
            const std::vector<std::string> keep{kCatalogueAssetName};
            AssetLoader::Instance()->UnloadGroupExcept(groupName, &keep);
        } else {
            AssetLoader::Instance()->UnloadGroupExcept(groupName, nullptr);
        }
    }
    eng::Resources::UnloadUnusedAssets();
}

void FieldMapBuilder::TakeCurrentMap(FieldMapBuilder& other) {
    if (&other == this)
        return;
    currentLinkedName_ = std::move(other.currentLinkedName_);
    other.currentLinkedName_.clear();
    if (other.currentMap_ != nullptr) {
        currentMap_ = other.currentMap_;
        if (auto name = currentMap_->GetMapName())
            heldMaps_[*name] = currentMap_;
        other.currentMap_ = nullptr;
    }
}

void FieldMapBuilder::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    if (currentMap_ != nullptr) {
        const std::string name = currentMap_->GetName();
        DestroyMap(currentMap_.get());
        ReleaseMapAssets(name);
    }
    eng::Resources::UnloadUnusedAssets();
    for (const std::shared_ptr<LoadStep>& step : pendingInits_)
        if (!step->IsFinished())
            step->Abandon();
    pendingGroupDefs_.clear();
    pendingInits_.clear();
    pendingMapViews_.clear();
    viewLoaders_.clear();
    readyGroupDefs_.clear();
    readyMapViews_.clear();
    loadedAssetTables_.clear();
    for (auto& [group, characters] : characterCache_)
        for (auto& [key, character] : characters)
            character->Dispose();
    characterCache_.clear();
    heldMaps_.clear();
    actorViewGroups_.clear();
    characterGroupKinds_.clear();
    prefabs_ = Prefabs();
    if (currentMap_ != nullptr)
        currentMap_->Destroy();
    currentMap_ = nullptr;
    actorViewPool_->Dispose();
    variantTable.reset();
    spriteEffects_ = nullptr;
    holder_ = nullptr;
    poolParent = nullptr;
    currentLinkedName_.clear();
    if (FieldMapLoader::Instance().PeekBuilder().get() == this)
        FieldMapLoader::DropBuilder();
}

}  // namespace game
