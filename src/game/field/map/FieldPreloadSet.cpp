/*
 * Fills a FieldPreloadSet through three coroutines that run one after another as a single task:
 * map-object prototypes, then field music, then the common map's view. The first two start their
 * requests from master data, yield a frame, and then call MoveReadyItems once a frame until their
 * pending list is empty. Each coroutine writes into the shared set as its items finish, so the set
 * can be partly filled until the whole task is done. A load that fails is logged and left out, and
 * Clear gives the contents back.
 */
#include "game/field/map/FieldPreloadSet.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/FieldMapViewLoader.h"
#include "game/field/map/MapCatalog.h"
#include "game/field/map/MapCatalogHandle.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

// Each routine takes the shared pointer by value, so its coroutine frame keeps the set alive while
// the load is suspended, even if the owner lets go of it.
TaskPtr FieldPreloadSet::BuildLoadTask(const std::shared_ptr<FieldPreloadSet>& set) {
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(LoadPrototypes(set)));
    runner->Add(CoroutineTask::Create(LoadSoundEntries(set)));
    runner->Add(CoroutineTask::Create(LoadMapView(set)));
    return RunnerTask::Create(runner);
}

// Prototypes are only dropped, while sound requests and the view are released explicitly first. A
// view already released elsewhere is not released a second time, and calling this on an empty set
// does nothing.
void FieldPreloadSet::Clear() {
    prototypes.clear();
    for (const std::shared_ptr<AssetRequestBatch>& entry : soundEntries)
        if (entry != nullptr)
            entry->Release();
    soundEntries.clear();
    if (mapView != nullptr && !mapView->IsReleased())
        mapView->Release();
    mapView.reset();
}

// typeid on a reference to a polymorphic type gives the object's dynamic type, so the error names
// the concrete class and not IPreparable.
std::string FieldPreloadSet::TypeNameOf(const IPreparable& item) {
    return eng::detail::DemangledName(typeid(item));
}

void FieldPreloadSet::ReportForeignItem(const std::string& typeName) {
    eng::Debug::LogError(fmt::format(
        "FieldPreloadSet: a prepared item of type {} belongs to no list of this load; it is dropped",
        typeName));
}

eng::Routine FieldPreloadSet::LoadPrototypes(std::shared_ptr<FieldPreloadSet> set) {
    PreparableList pending;
    const MasterData& data = *MasterData::Instance();
    // Without the table the pointer is null, nothing becomes pending, and the routine ends after
    // its single yield.
    if (const auto* records = data.GetAll<ObjectAssetGroupRecord>()) {
        for (const ObjectAssetGroupRecord& record : *records) {
            // The set is kept while the field runs and its load task runs again with every battle's
            // preparation: a record whose prototype the set holds already is not made twice.
            if (std::any_of(set->prototypes.begin(), set->prototypes.end(), [&](const auto& kept) {
                    return kept != nullptr && kept->GetId() == record.GetId();
                }))
                continue;
            auto prototype = std::make_shared<MapObjectPrototype>();
            prototype->Setup(record);
            // The lambda holds its own copy of the pointer, so the prototype outlives this loop
            // iteration until the queued Prepare has run. The copy is taken before the move on the
            // next line empties the local pointer.
            AssetLoader::Instance()->EnqueueInit([prototype] { prototype->Prepare(); });
            pending.push_back(std::move(prototype));
        }
    }
    co_yield nullptr;
    PreparableList moved;
    // The second emptiness test saves a frame at the end. With three items pending and two ready,
    // the pass moves two and yields; when the third is ready, the next pass moves it and the
    // routine ends without another yield.
    while (!pending.empty()) {
        MoveReadyItems(pending, set->prototypes, moved);
        if (!pending.empty())
            co_yield nullptr;
    }
}

eng::Routine FieldPreloadSet::LoadSoundEntries(std::shared_ptr<FieldPreloadSet> set) {
    PreparableList pending;
    // The music each request loads, for the line of one that ends without it.
    std::vector<std::pair<std::int32_t, std::shared_ptr<AssetRequestBatch>>> music;
    const MasterData& data = *MasterData::Instance();
    if (const auto* records = data.GetAll<Table50Record>()) {
        for (const Table50Record& record : *records) {
            const std::int32_t musicId = record.GetInt("musicId");
            if (musicId == 0)
                continue;
            // The try covers one row only, so an exception from one music costs that music and the
            // loop goes on to the next row.
            try {
                std::shared_ptr<AssetRequestBatch> request = SoundManager::Instance()->PreloadMusic(musicId);
                if (request == nullptr) {
                    eng::Debug::LogError(fmt::format(
                        "FieldPreloadSet: the field music {} did not load; the field starts without it",
                        musicId));
                    continue;
                }
                // The pointer is copied here before it is moved into the pending list; in the
                // other order this list would hold a null request and the lookup below would not
                // find it.
                music.emplace_back(musicId, request);
                pending.push_back(std::move(request));
            } catch (const std::exception& e) {
                eng::Debug::LogError(
                    fmt::format("FieldPreloadSet: the field music {} is skipped: {}", musicId, e.what()));
            }
        }
    }
    co_yield nullptr;
    PreparableList moved;
    while (!pending.empty()) {
        MoveReadyItems(pending, set->soundEntries, moved);
        // A request that finished without its music is not kept.
        for (const std::shared_ptr<IPreparable>& item : moved) {
            // Requests are matched by pointer identity, which leads from the moved item back to
            // the music id it was started for.
            const auto entry = std::find_if(music.begin(), music.end(),
                                            [&](const auto& pair) { return pair.second == item; });
            if (entry == music.end() || SoundManager::Instance()->IsLoaded(SoundKind::Music, entry->first))
                continue;
            eng::Debug::LogError(
                fmt::format("FieldPreloadSet: the field music {} did not load; the field starts without it",
                            entry->first));
            // MoveReadyItems has already put the finished request into the set, so a failed one
            // has to be taken out again. It has also left the pending list, so the failure does
            // not hold up the loop.
            std::erase(set->soundEntries, entry->second);
        }
        if (!pending.empty())
            co_yield nullptr;
    }
}

eng::Routine FieldPreloadSet::LoadMapView(std::shared_ptr<FieldPreloadSet> set) {
    std::shared_ptr<MapCatalogHandle> catalogue =
        MapCatalogLoader::StartLoad(kCommonGroup, MapCatalog::kAssetName);
    auto loader = std::make_shared<FieldMapViewLoader>(catalogue, nullptr);
    std::shared_ptr<FieldMapView> view = loader->Begin(kCommonMapName, false, 0, false);
    co_yield nullptr;
    while (!loader->Update())
        co_yield nullptr;
    // The view reaches the set only after the loader has finished without failure, so a reader of
    // mapView does not get a half-loaded view from this routine.
    if (!loader->IsFailed())
        set->mapView = view;
    else
        eng::Debug::LogError(fmt::format("FieldPreloadSet: the common map '{}' of group '{}' is skipped",
                                         kCommonMapName, kCommonGroup));
    // Both the catalogue and the loader are given back whether the view loaded or failed.
    catalogue->Release();
    loader->Dispose();
}

}  // namespace game
