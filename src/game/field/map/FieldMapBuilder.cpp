/*
 * Loads field maps in stages and keeps the built ones by map name, with at most one of them
 * current. PrepareMap asks for the group's catalogue and then the map view; each goes into a
 * pending table of t_ and gets a step in pendingInits_. Update polls the steps, moves finished
 * entries from the pending to the ready tables and drops failed ones, recording an error. The
 * steps that queue a map's assets read the ready view and throw without it. DestroyMap and
 * ReleaseMapAssets take maps and assets away again, and CopyShared lets a second builder work on
 * the same tables.
 */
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
#include "game/field/map/MapLayerRoots.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/LoadStep.h"

namespace game {

namespace {

// A catalogue load polled as a load step: finished once its text arrived (read or failed).
class CatalogueStep : public LoadStep {
public:
    // The handle is the same object that pendingGroupDefs holds, so polling here advances the
    // state that Update checks there.
    explicit CatalogueStep(std::shared_ptr<MapCatalogHandle> handle) : handle_(std::move(handle)) {}
    bool Poll() override {
        if (!finished_ && handle_->Poll())
            finished_ = true;
        return finished_;
    }
    // Also true when the handle loaded or failed without this step's Poll having noticed it.
    bool IsFinished() const override { return finished_ || handle_->IsLoaded() || handle_->HasFailed(); }
    // Failing the handle matters as much as the flag: Update looks at HasFailed to drop the
    // pending catalogue and the views that wait for it. A handle that already loaded or failed
    // keeps its result.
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
    // The group is kept so that Update can find every view load that depends on a catalogue which
    // failed.
    MapViewStep(std::shared_ptr<FieldMapViewLoader> loader, std::string group)
        : loader_(std::move(loader)), group_(std::move(group)) {}
    bool Poll() override {
        if (!IsFinished()) {
            // The error text doubles as the failed state: once it is set, IsFinished is true and
            // the loader is not updated again.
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
    // The check comes before Dispose so that a load which had already ended keeps its own outcome;
    // only a running one is marked as abandoned. The loader is disposed in both cases.
    void Abandon() override {
        if (!IsFinished())
            error_ = "the map view load was abandoned";
        loader_->Dispose();
    }
    // Why the load ended without its view; empty while it runs or once done.
    std::string Failure() const {
        // An error caught in Poll or set by Abandon goes before what the loader itself reports.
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

// Moves the entries for which done holds from pending to ready, replacing a ready entry of the
// same name. The names are collected first because erasing from the map inside the range loop
// would invalidate its iterator.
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

FieldMapBuilder::FieldMapBuilder()
    : actorViewPool_(std::make_shared<FieldActorViewPool>()),
      objectFactory_(std::make_shared<MapObjectFactory>()) {}
FieldMapBuilder::~FieldMapBuilder() = default;

// The cast matches the exact type, so the first argument must hold a shared pointer to a const
// request; one to a non-const request is refused just like a null one. The returned pointer shares
// ownership, so the request outlives the argument list.
std::shared_ptr<const MapLoadRequest> FieldMapBuilder::RequestOf(const Args& args) {
    if (args.empty())
        throw eng::InvalidCastException("a map load step was given no request");
    if (const auto* request = std::any_cast<std::shared_ptr<const MapLoadRequest>>(&args.front());
        request != nullptr && *request != nullptr)
        return *request;
    throw eng::InvalidCastException("a map load step's first argument is not a map load request");
}

// Accepts the request; RunRequestHook hands this result on as the result of its step.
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

// Reuses the held map of that name when its variant selection already covers the wanted one;
// otherwise destroys it and starts a fresh load. The load only begins here: its end shows in
// WaitForPendingInits.
bool FieldMapBuilder::PrepareMap(Args& args) {
    const std::shared_ptr<const MapLoadRequest> request = RequestOf(args);
    const std::string& mapName = request->GetMapName();
    if (FieldEntity* held = GetHeldMap(mapName)) {
        // Computed before the comparison because the held map is judged by the new selection. On
        // reuse the table is reset, as no loader is going to take it.
        ComputeVariantTable(held->GetId());
        if (!variantTable.has_value() || !HasEntriesNotIn(*variantTable, held->GetExtraTable())) {
            variantTable.reset();
            return true;
        }
        // The held map was built for another selection: it goes, and the map is loaded as one not held.
        DestroyMap(held);
    }
    const std::string& group = request->GetAssetGroupName();
    // Must come before the lookup below: it leaves the group in one of the two catalogue tables,
    // unless it was there already.
    RequestGroupDefinition(group);
    const std::int32_t wrapMode = MasterData::GetRequired<LocationRecord>(request->GetMapId()).GetInt(12);
    // Has to run before StartMapViewLoad, which copies variantTable into the new loader.
    ComputeVariantTable(request->GetMapId());
    // A catalogue that is still pending is good enough: the view loader receives the handle and
    // the load goes on as Update polls both steps.
    std::shared_ptr<MapCatalogHandle> handle;
    if (auto it = t_->readyGroupDefs.find(group); it != t_->readyGroupDefs.end())
        handle = it->second;
    else if (auto pending = t_->pendingGroupDefs.find(group); pending != t_->pendingGroupDefs.end())
        handle = pending->second;
    else
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the catalogue of map group '{}' was not requested", group));
    StartMapViewLoad(request, std::move(handle), mapName, wrapMode);
    return true;
}

// A finished step still counts until DisposeFinished has taken it out of the list, so this step
// depends on Update being called.
bool FieldMapBuilder::WaitForPendingInits(Args&) {
    return pendingInits_.empty();
}

// The result refers to the table's own entry and is valid only until that entry is erased, as
// DestroyMap does. A view that is still pending counts as not loaded and throws.
const std::shared_ptr<FieldMapView>& FieldMapBuilder::ReadyViewOf(const Args& args) const {
    const std::string& mapName = RequestOf(args)->GetMapName();
    auto it = t_->readyMapViews.find(mapName);
    if (it == t_->readyMapViews.end())
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map view of '{}' is not loaded", mapName));
    return it->second;
}

// Like the two steps after it, this one needs the view to be promoted already, so it belongs after
// the wait for the pending loads.
bool FieldMapBuilder::QueueMapObjectAssets(Args& args) {
    QueueMapObjectAssetsOf(*ReadyViewOf(args));
    return true;
}

bool FieldMapBuilder::QueueMapExtraAssets(Args& args) {
    QueueMapExtraAssetsOf(*ReadyViewOf(args));
    return true;
}

bool FieldMapBuilder::QueueEntityAssets(Args& args) {
    QueueEntityAssetsOf(*ReadyViewOf(args));
    return true;
}

// Only validates the arguments: a missing or wrong request throws, a good one passes with no other
// effect.
bool FieldMapBuilder::CheckRequest(Args& args) {
    RequestOf(args);
    return true;
}

// Does nothing for a group that is loading or ready, so several maps of one group share one
// catalogue load. A failed load is removed from the tables by Update, which lets the next call
// start anew.
void FieldMapBuilder::RequestGroupDefinition(const std::string& group) {
    if (t_->pendingGroupDefs.count(group) > 0 || t_->readyGroupDefs.count(group) > 0)
        return;
    std::shared_ptr<MapCatalogHandle> handle = MapCatalogLoader::StartLoad(group, kCatalogueAssetName);
    t_->pendingGroupDefs[group] = handle;
    QueueInit(std::make_shared<CatalogueStep>(std::move(handle)));
}

// A ready view is kept as it is, while a second request during the load is an error. PrepareMap
// therefore has to destroy an outdated map first, which also erases its ready view.
void FieldMapBuilder::StartMapViewLoad(const std::shared_ptr<const MapLoadRequest>& request,
                                       std::shared_ptr<MapCatalogHandle> catalogue,
                                       const std::string& mapName, std::int32_t wrapMode) {
    if (t_->readyMapViews.count(mapName) > 0)
        return;
    if (t_->pendingMapViews.count(mapName) > 0)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map view of '{}' is already loading", mapName));
    auto loader = std::make_shared<FieldMapViewLoader>(std::move(catalogue), request);
    // The loader gets its own copy, so a later change of variantTable does not reach a load
    // already under way.
    if (variantTable.has_value())
        loader->variantTable = *variantTable;
    // Begin hands out the view before it is filled; it stays in the pending table until its
    // isLoaded flag is set.
    t_->pendingMapViews[mapName] = loader->Begin(mapName, false, wrapMode, true);
    auto step = std::make_shared<MapViewStep>(std::move(loader), request->GetAssetGroupName());
    // The step is held twice: here by map name, to ask for its failure or abandon it, and in
    // pendingInits_, to be polled.
    t_->viewLoaders[mapName] = step;
    QueueInit(std::move(step));
}

// The asset loader and Update may both poll the same step, so a step must bear being polled again
// after it has finished.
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
        // A step the asset loader has already finished is skipped and left for DisposeFinished.
        // The loop walks a copy of the list, so a poll that queues another step cannot invalidate
        // it; the new step gets its first poll here in the next Update.
        if (step->IsFinished())
            continue;
        try {
            step->Poll();
        } catch (const std::exception& error) {
            step->Abandon();
            RecordLoadError(fmt::format("FieldMapBuilder: a load step failed: {}", error.what()));
        }
    }
    // Finished steps leave the list in the same Update that promotes their results below, so once
    // WaitForPendingInits passes, the views it waited for are in the ready table or their failure
    // is recorded.
    DisposeFinished();

    if (!t_->pendingGroupDefs.empty()) {
        for (auto it = t_->pendingGroupDefs.begin(); it != t_->pendingGroupDefs.end();) {
            if (!it->second->HasFailed()) {
                ++it;
                continue;
            }
            // The failed load is forgotten with the map views that wait for it, so that a later request
            // asks again.
            const std::string group = it->first;
            // The message reads the handle's error, so it has to be built before the entry is
            // erased.
            RecordLoadError(fmt::format("FieldMapBuilder: the catalogue of map group '{}' did not load: {}",
                                        group, it->second->GetError()));
            it = t_->pendingGroupDefs.erase(it);
            std::erase_if(t_->viewLoaders, [&](const auto& entry) {
                if (entry.second->GetGroup() != group)
                    return false;
                // The abandoned step stays in pendingInits_, now finished, and goes with the next
                // DisposeFinished. As its viewLoaders entry is removed here, the loop over failed
                // views below does not report it a second time.
                entry.second->Abandon();
                t_->pendingMapViews.erase(entry.first);
                return true;
            });
        }
        // The names are noted before Promote, which moves the entries without telling which ones;
        // only catalogues that became ready in this call get their assets queued.
        std::vector<std::string> promoted;
        for (const auto& [group, handle] : t_->pendingGroupDefs)
            if (handle->IsLoaded())
                promoted.push_back(group);
        Promote(t_->pendingGroupDefs, t_->readyGroupDefs,
                [](const std::shared_ptr<MapCatalogHandle>& handle) { return handle->IsLoaded(); });
        // Each ready catalogue's assets are asked for twice: as named, and their optional second forms.
        for (const std::string& group : promoted)
            if (const std::shared_ptr<MapCatalog>& catalog = t_->readyGroupDefs.at(group)->GetCatalog()) {
                QueueCatalogAssets(*catalog, nullptr);
                QueueCatalogAssets(*catalog, kCatalogueAssetSuffix);
            }
    }
    if (!t_->pendingMapViews.empty()) {
        for (auto it = t_->viewLoaders.begin(); it != t_->viewLoaders.end();) {
            // An empty text means that the load is still running or done, and both are left for
            // the promotion below.
            const std::string failure = it->second->Failure();
            if (failure.empty()) {
                ++it;
                continue;
            }
            RecordLoadError(
                fmt::format("FieldMapBuilder: the map '{}' did not load: {}", it->first, failure));
            t_->pendingMapViews.erase(it->first);
            it = t_->viewLoaders.erase(it);
        }
        Promote(t_->pendingMapViews, t_->readyMapViews,
                [](const std::shared_ptr<FieldMapView>& view) { return view->isLoaded; });
        // Erasing a name without a loader has no effect, so going over all ready views is enough
        // to drop the loaders of those just promoted.
        for (const auto& [name, view] : t_->readyMapViews)
            t_->viewLoaders.erase(name);
    }
}

void FieldMapBuilder::DisposeFinished() {
    if (pendingInits_.empty())
        return;
    finishedInits_.clear();
    for (const std::shared_ptr<LoadStep>& step : pendingInits_)
        if (step != nullptr && step->IsFinished())
            finishedInits_.push_back(step);
    // The second list keeps each step alive while it is disposed and removed from pendingInits_,
    // and allows that list to shrink during the loop.
    for (const std::shared_ptr<LoadStep>& step : finishedInits_) {
        // A finished request lets go of its callback, which holds the builder.
        if (auto* request = dynamic_cast<AssetLoadRequest*>(step.get()))
            request->Dispose();
        std::erase(pendingInits_, step);
    }
    finishedInits_.clear();
}

// The first error wins: until TakeLoadError is called, later ones are dropped, so the cause is
// kept rather than what followed from it.
void FieldMapBuilder::RecordLoadError(const std::string& message) {
    if (!loadError_.has_value())
        loadError_ = message;
}

std::optional<std::string> FieldMapBuilder::TakeLoadError() {
    std::optional<std::string> error = std::move(loadError_);
    // A moved-from optional still counts as holding a value. Without the reset, RecordLoadError
    // would ignore the next error.
    loadError_.reset();
    return error;
}

// The table keeps ownership; the pointer must not be used after the map has been destroyed. Null
// when no map of that name is held.
FieldEntity* FieldMapBuilder::GetHeldMap(const std::string& mapName) const {
    auto it = t_->heldMaps.find(mapName);
    return it == t_->heldMaps.end() ? nullptr : it->second.get();
}

bool FieldMapBuilder::IsMapViewLoaded(const std::string& mapName) const {
    auto it = t_->readyMapViews.find(mapName);
    return it != t_->readyMapViews.end() && it->second != nullptr && it->second->isLoaded;
}

// One-sided: entries found only in b do not count. With a = {1: 2} and b = {1: 2, 4: 0} the result
// is false; swapped, key 4 is missing and it is true. A differing value, such as {1: 3} against
// {1: 2}, also gives true. An empty a is always false.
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
    // Read before the map is moved into the table. A map without a view goes under the empty name.
    const std::string name = map->GetMapName().value_or(std::string());
    t_->heldMaps[name] = std::move(map);
}

void FieldMapBuilder::ActivateMap(const std::string& mapName) {
    // The map that goes stops the effects its band meshes show; the map that comes starts its own.
    if (currentMap_ != nullptr) {
        // Switching off comes before switching on, so activating the map that is already current
        // leaves it on, with its effects started anew.
        currentMap_->SetEffectRendersEnabled(false);
        if (currentMap_->GetRootObject() != nullptr)
            currentMap_->GetRootObject()->SetActive(false);
    }
    auto it = t_->heldMaps.find(mapName);
    // An unknown name leaves no current map, while the previous one stays switched off but held.
    currentMap_ = it == t_->heldMaps.end() ? nullptr : it->second;
    if (currentMap_ != nullptr) {
        if (currentMap_->GetRootObject() != nullptr)
            currentMap_->GetRootObject()->SetActive(true);
        currentMap_->SetEffectRendersEnabled(true);
    }
}

// Switches the roots of floor layers 9 to 11 only. Nothing happens without a current map or layer
// roots, and a layer that has no root is passed over.
void FieldMapBuilder::SetLayersActive(bool active) const {
    const FieldEntity* map = currentMap_.get();
    const MapLayerRoots* roots = map != nullptr ? map->layerRoots.get() : nullptr;
    if (roots == nullptr)
        return;
    for (const std::int32_t layer : {9, 10, 11})
        if (eng::GameObject* root = roots->GetLayerRoot(layer))
            root->SetActive(active);
}

// With keep set nothing is touched, not even the unused assets.
void FieldMapBuilder::ReleaseCurrentMap(bool keep) {
    if (keep)
        return;
    if (currentMap_ != nullptr) {
        // Copied first because DestroyMap clears currentMap_, after which the name could no longer
        // be asked for.
        const std::string name = currentMap_->GetName();
        DestroyMap(currentMap_.get());
        ReleaseMapAssets(name);
        currentMap_ = nullptr;
    }
    eng::Resources::UnloadUnusedAssets();
}

// Removes one map from the factory, the tables and the scene. The order matters: whatever is read
// from the map, its id, name and root, is read before Destroy releases what it holds.
void FieldMapBuilder::DestroyMap(FieldEntity* map) {
    if (map == nullptr)
        return;
    // The table may own the last reference, so the map is kept alive here until the function ends;
    // the raw pointer is still used after the erase.
    std::shared_ptr<FieldEntity> keepAlive;
    objectFactory_->ForgetMap(map->GetId());
    const std::string key = map->GetMapName().value_or(std::string());
    // The pointer is compared as well as the name, so a different map held under the same name
    // stays in the table.
    if (auto it = t_->heldMaps.find(key); it != t_->heldMaps.end() && it->second.get() == map) {
        keepAlive = it->second;
        t_->heldMaps.erase(it);
    }
    t_->readyGroupDefs.erase(key);
    t_->readyMapViews.erase(key);
    eng::GameObject* root = map->GetRootObject();
    map->Destroy();
    if (root != nullptr)
        eng::Object::Destroy(root);
    if (currentMap_.get() == map)
        currentMap_ = nullptr;
}

void FieldMapBuilder::DestroyMapsWithLinkedId(std::int32_t linkedId) {
    // Collected first, since DestroyMap erases from the table that this loop walks.
    std::vector<FieldEntity*> matches;
    for (const auto& [name, map] : t_->heldMaps)
        if (map->GetLinkedId() == linkedId)
            matches.push_back(map.get());
    for (FieldEntity* map : matches)
        DestroyMap(map);
}

void FieldMapBuilder::DestroyAllMaps() {
    currentMap_ = nullptr;
    // Shared copies rather than raw pointers: they let DestroyMap empty the table during the
    // second loop and keep each map alive until all are done.
    std::vector<std::shared_ptr<FieldEntity>> all;
    for (const auto& [name, map] : t_->heldMaps)
        all.push_back(map);
    for (const std::shared_ptr<FieldEntity>& map : all)
        DestroyMap(map.get());
}

// Lets go of what was loaded for the map group: its tables, the actor view groups, the loaded
// assets and the characters not needed by the common objects. Callers destroy the map first.
void FieldMapBuilder::ReleaseMapAssets(const std::string& groupName) {
    t_->readyGroupDefs.erase(groupName);
    t_->pendingGroupDefs.erase(groupName);
    t_->loadedAssetTables.erase(groupName);
    for (const std::string& group : t_->actorViewGroups) {
        // The pool gives up the group before the group's assets are unloaded.
        actorViewPool_->RemoveSource(group);
        if (AssetLoader::HasInstance())
            AssetLoader::Instance()->UnloadGroupExcept(group, nullptr);
    }
    t_->actorViewGroups.clear();
    ReleaseLoadedAssets();
    // The character groups of the common objects stay (none before the common objects were asked for).
    const auto kept = [this](const std::string& group) {
        return t_->keepGroups.has_value() &&
               std::find(t_->keepGroups->begin(), t_->keepGroups->end(), group) != t_->keepGroups->end();
    };
    // Characters are disposed before their cache entry goes; the asset groups are unloaded only
    // afterwards, in the pass over characterGroupKinds.
    std::erase_if(t_->characterCache, [&](auto& entry) {
        if (kept(entry.first))
            return false;
        for (auto& [key, character] : entry.second)
            character->Dispose();
        return true;
    });
    std::erase_if(t_->characterGroupKinds, [&](const auto& entry) {
        if (kept(entry.first))
            return false;
        if (AssetLoader::HasInstance())
            AssetLoader::Instance()->UnloadGroupExcept(entry.first, nullptr);
        return true;
    });
    if (AssetLoader::HasInstance()) {
        // When the group has this extra, its catalogue asset is excepted from the unloading;
        // otherwise the whole group is unloaded.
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
    // Needed because the moves below end by clearing the other builder, which would wipe this
    // one's own name and current map.
    if (&other == this)
        return;
    currentLinkedName_ = std::move(other.currentLinkedName_);
    other.currentLinkedName_.clear();
    // Without a current map on the other side this builder keeps its own, though the linked name
    // has already been replaced.
    if (other.currentMap_ != nullptr) {
        currentMap_ = other.currentMap_;
        if (auto name = currentMap_->GetMapName())
            t_->heldMaps[*name] = currentMap_;
        other.currentMap_ = nullptr;
    }
}

// Both builders then work on the same tables, pool and factory, so a change made by one is seen by
// the other. The polled steps are not shared: this builder starts with none, and with an empty
// variant table rather than an absent one.
void FieldMapBuilder::CopyShared(const FieldMapBuilder& other) {
    t_ = other.t_;
    currentMap_ = other.currentMap_;
    holder_ = other.holder_;
    poolParent = other.poolParent;
    parkingObject_ = other.parkingObject_;
    commonMaterial_ = other.commonMaterial_;
    prefabs_ = other.prefabs_;
    actorViewPool_ = other.actorViewPool_;
    objectFactory_ = other.objectFactory_;
    resourceCatalog_ = other.resourceCatalog_;
    spriteEffects_ = other.spriteEffects_;
    variantTable.emplace();
    pendingInits_.clear();
}

// The counterpart of CopyShared: drops the references without destroying maps or unloading assets,
// which remain the other builder's concern. Afterwards t_ is null, so methods that use the tables
// must not be called until CopyShared has set it again; Dispose checks for this itself.
void FieldMapBuilder::DetachShared() {
    if (variantTable.has_value())
        variantTable->clear();
    pendingInits_.clear();
    t_ = nullptr;
    currentMap_ = nullptr;
    holder_ = nullptr;
    poolParent = nullptr;
    parkingObject_ = nullptr;
    commonMaterial_ = nullptr;
    prefabs_ = Prefabs();
    actorViewPool_ = nullptr;
    objectFactory_ = nullptr;
    resourceCatalog_ = nullptr;
    spriteEffects_ = nullptr;
}

void FieldMapBuilder::Dispose() {
    if (disposed_)
        return;
    // Set before any work, so a second call returns at once.
    disposed_ = true;
    // A builder that gave its shared tables back holds nothing of its own to release.
    if (t_ == nullptr)
        return;
    // The current map goes first, while the tables, the factory and the view pool that DestroyMap
    // and ReleaseMapAssets rely on still exist.
    if (currentMap_ != nullptr) {
        const std::string name = currentMap_->GetName();
        DestroyMap(currentMap_.get());
        ReleaseMapAssets(name);
    }
    eng::Resources::UnloadUnusedAssets();
    // Unfinished steps are abandoned before the lists are cleared, because that is what fails a
    // running catalogue handle and disposes a view loader.
    for (const std::shared_ptr<LoadStep>& step : pendingInits_)
        if (!step->IsFinished())
            step->Abandon();
    t_->pendingGroupDefs.clear();
    pendingInits_.clear();
    t_->pendingMapViews.clear();
    t_->viewLoaders.clear();
    t_->readyGroupDefs.clear();
    t_->readyMapViews.clear();
    t_->loadedAssetTables.clear();
    // Takes care of the characters that ReleaseMapAssets kept for the common objects, and of all
    // of them when no map was current.
    for (auto& [group, characters] : t_->characterCache)
        for (auto& [key, character] : characters)
            character->Dispose();
    t_->characterCache.clear();
    t_->heldMaps.clear();
    t_->actorViewGroups.clear();
    t_->characterGroupKinds.clear();
    prefabs_ = Prefabs();
    if (currentMap_ != nullptr)
        currentMap_->Destroy();
    currentMap_ = nullptr;
    // Released only after the maps, as destroying a map still calls the factory.
    objectFactory_->Release();
    actorViewPool_->Dispose();
    variantTable.reset();
    resourceCatalog_ = nullptr;
    spriteEffects_ = nullptr;
    holder_ = nullptr;
    poolParent = nullptr;
    currentLinkedName_.clear();
    // The loader's builder is dropped only if it is this one; another builder that has taken its
    // place stays.
    if (FieldMapLoader::Instance().PeekBuilder().get() == this)
        FieldMapLoader::DropBuilder();
    FieldSpriteEffectManager::UnloadExtra();
}

}  // namespace game
