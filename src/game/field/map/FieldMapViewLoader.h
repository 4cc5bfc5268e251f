#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapCatalogEntry.h"
#include "game/field/map/MapCatalogHandle.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapLoaderBase.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

// Loads every part of one map into one FieldMapView, in two stages: stage one reads the tile map and the
// object maps (on the main thread, as they arrive), which fix the map's area; stage two requests every
// other part, and each part is parsed and decoded by a job off the main thread whose result is stored on
// the main thread (the part tasks, see FieldMapViewLoader.cpp). Update it once per frame until it answers
// true: done (IsDone), the map missing from the catalogue (IsMissing) or failed (IsFailed).
//
// A load never waits for ever: a part request that finishes without its text (the asset is missing), a
// part that does not read or decode, a routine key without a number, a routine number used twice, a part
// text that cannot be read and a variable map's wait for its base overlay that runs out each fail the load:
// the runner stops, one error names the group, the asset and the cause, and what is already stored stays.
// Main thread only, except the flag reads of IsPartLoaded and HasPart, which take the flag lock.
class FieldMapViewLoader : public MapLoaderBase {
public:
    static constexpr std::int32_t kConstructed = 0;
    static constexpr std::int32_t kWaitingForCatalogue = 1;
    static constexpr std::int32_t kCatalogueReady = 2;
    static constexpr std::int32_t kStageOneLoading = 3;
    static constexpr std::int32_t kStageOneDone = 4;
    static constexpr std::int32_t kStageTwoLoading = 5;
    static constexpr std::int32_t kFinishing = 6;
    static constexpr std::int32_t kDone = 7;
    static constexpr std::int32_t kMissing = 8;
    static constexpr std::int32_t kFailed = 9;

    // The flag keys of the stage-one documents (never asset names: they hold a '|').
    static constexpr const char* kTileMapKey = "|tilemap";
    static constexpr const char* kObjectMapKey = "|objectmap";
    static constexpr const char* kSubObjectMapKeyPrefix = "|subobjectmap";
    // remapPartName before stage two names the remap part.
    static constexpr const char* kNoRemapPart = "|noremap";
    // The registry group of the assets a tile map's entries name.
    static constexpr const char* kTileAssetGroup = "field_tiles";
    // The variant rows' column-name prefix (the column number follows).
    static constexpr const char* kVariantColumnPrefix = "variant";

    // request may be null (no collision switch).
    FieldMapViewLoader(std::shared_ptr<MapCatalogHandle> catalogue,
                       std::shared_ptr<const MapLoadRequest> request);
    ~FieldMapViewLoader() override;
    FieldMapViewLoader(const FieldMapViewLoader&) = delete;
    FieldMapViewLoader& operator=(const FieldMapViewLoader&) = delete;

    // Makes the map view of the name and starts waiting for the catalogue.
    std::shared_ptr<FieldMapView> Begin(const std::string& mapName, bool ignored, std::int32_t wrap,
                                        bool failWhenMissing);
    // One step; true once done, missing or failed (the runner is then no longer updated).
    bool Update();
    bool IsDone() const { return state_ == kDone; }
    bool IsMissing() const { return state_ == kMissing; }
    bool IsFailed() const { return state_ == kFailed; }
    std::int32_t GetState() const { return state_; }
    // Empty unless failed: the one line the failure logged.
    const std::string& GetFailure() const { return failure_; }
    const std::shared_ptr<FieldMapView>& GetMapView() const { return mapView_; }

    // The part's text: the inline text kept for the asset name, else the loaded text asset of the group.
    // A text that is not there is a KeyNotFoundException naming the group and the asset.
    std::string GetText(const std::string& group, const std::string& assetName) const;
    bool IsPartLoaded(const std::string& key) const;
    bool HasPart(const std::string& key) const;
    void SetPartLoaded(const std::string& key, bool value);
    bool AllPartsLoaded() const;
    // The keys of the parts not in place yet.
    std::vector<std::string> PendingParts() const;

    // Ends the load as failed (once; later failures are not logged again).
    void Fail(const std::string& group, const std::string& assetName, const std::string& cause);

    // Aborts the children and the part tasks, disposes every request and drops what the loader holds.
    void Dispose() override;

    // Cell value -> variant column; set by the builder before the load starts.
    std::map<std::int32_t, std::int32_t> variantTable;
    // How long (seconds of the engine's clock, which frames advance) a variable map waits for its base
    // overlay before the load fails.
    float baseOverlayWaitSeconds = 30.0f;

    std::size_t RequestCount() const { return requests_.size(); }
    std::size_t RequestedCount(const std::string& assetName) const;

private:
    // Destroys an inline part's text asset unless a lazy part of the view holds it (the view's then).
    void DropInlineText(const eng::Ref<eng::TextAsset>& asset);
    using OnText = void (FieldMapViewLoader::*)(const std::string& group, const std::string& assetName);
    struct PartRequest {
        std::shared_ptr<AssetLoadRequest> request;
        std::shared_ptr<bool> called;
    };

    void Step();
    const MapCatalogEntry* LookUpEntry();
    void StartStageOne(const std::string& group, const MapCatalogEntry& entry);
    void StartStageTwo(const std::string& group, const MapCatalogEntry& entry);
    bool StageOver() const;
    void ComputeArea();
    void CheckRequests();
    void AddRequest(PartRequest request);
    void RequestPart(const std::string& group, const std::string& assetName, OnText onText);
    // Each present entry of the list in index order: a text carried inline (plain, or Base64 of UTF-8) is
    // registered under the entry's name and its callback runs at once (done flag true); any other is
    // requested (done flag false). The flag goes under the key selector's key for the index, or the
    // entry's name, replacing an earlier one. Inline text that is not Base64 fails the load, naming the
    // group and the entry; what the earlier entries registered stays.
    void RequestTextAssets(const std::string& group, const std::vector<MapPartRef>& parts, OnText onText,
                           const std::function<std::string(std::size_t)>& keyOfIndex);
    // Runs a callback; what it throws fails the load.
    void Guard(const std::string& group, const std::string& assetName, const std::function<void()>& fn);
    const MapCatalogEntry* CurrentEntry() const;

    void OnTileMapText(const std::string& group, const std::string& assetName);
    void OnObjectMapText(const std::string& group, const std::string& assetName);
    void OnSubObjectMapText(const std::string& group, const std::string& assetName);
    void OnCollisionText(const std::string& group, const std::string& assetName);
    void OnBaseOverlayText(const std::string& group, const std::string& assetName);
    void OnRemapText(const std::string& group, const std::string& assetName);
    void OnVariableText(const std::string& group, const std::string& assetName);
    void OnRecordText(const std::string& group, const std::string& assetName);
    void OnRecordPartText(const std::string& group, const std::string& assetName);
    void OnExtraText(const std::string& group, const std::string& assetName);
    void OnOverlayText(const std::string& group, const std::string& assetName);
    void OnFloorText(const std::string& group, const std::string& assetName);
    // The route grid layers, read as the damage floors are.
    void OnRouteText(const std::string& group, const std::string& assetName);
    void OnRoutineText(const std::string& group, const std::string& assetName);
    void OnLazyText(const std::string& group, const std::string& assetName);
    void QueueTileMesh(const std::string& group, const std::string& assetName);
    void QueueObjects(const std::string& group, const std::string& assetName);
    void QueueSubObjects(const std::string& group);

    friend class MapPartTask;
    // Queues a part task: once ready() answers true (or at once without one), prepare() runs on the main
    // thread and hands a job to the thread pool; the job's result, a store step, runs on the main thread.
    void QueuePart(const std::string& group, const std::string& assetName, std::function<bool()> ready,
                   std::function<std::function<std::function<void()>()>()> prepare);

    std::map<std::string, eng::Ref<eng::TextAsset>> textCache_;
    std::string remapPartName_ = kNoRemapPart;
    std::shared_ptr<MapCatalogHandle> catalogue_;
    std::shared_ptr<const MapLoadRequest> request_;
    std::shared_ptr<FieldMapView> mapView_;
    std::int32_t state_ = kConstructed;
    std::vector<PartRequest> requests_;
    mutable std::mutex flagLock_;
    std::map<std::string, bool> partLoaded_;
    std::int32_t wrapMode_ = 0;
    bool failIfMissing_ = false;
    std::unique_ptr<TaskRunner> runner_;
    std::shared_ptr<TileMapDocument> tileMapDocument_;
    std::shared_ptr<MapDocument> objectMapDocument_;
    std::vector<std::pair<MapPartRef, std::shared_ptr<MapDocument>>> subObjectDocuments_;
    std::string failure_;
    bool disposed_ = false;
};

}  // namespace game
