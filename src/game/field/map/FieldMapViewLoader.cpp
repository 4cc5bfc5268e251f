#include "game/field/map/FieldMapViewLoader.h"

#include <fmt/format.h>
#include <cmath>
#include <exception>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/storage/TextCodec.h"
#include "game/system/tasks/Task.h"

namespace game {

using StoreStep = std::function<void()>;
using PartJob = std::function<StoreStep()>;

// One part task: waits on the main thread until its part may start, reads what the job needs (prepare),
// runs the job on the thread pool and, once it completed, runs the store step it answered on the main
// thread. A job that failed, or a store step that throws, fails the load.
class MapPartTask final : public Task {
public:
    MapPartTask(FieldMapViewLoader* loader, std::string group, std::string assetName,
                std::function<bool()> ready, std::function<PartJob()> prepare)
        : loader_(loader),
          group_(std::move(group)),
          assetName_(std::move(assetName)),
          ready_(std::move(ready)),
          prepare_(std::move(prepare)) {}

    void Update() override {
        if (!IsRunning())
            return;
        try {
            if (!job_.valid()) {
                if (ready_ && !ready_())
                    return;
                job_ = eng::ThreadPool::Run(prepare_());
                return;
            }
            if (!job_.IsCompleted())
                return;
            const StoreStep& store = job_.Result();
            if (store)
                store();
        } catch (const std::exception& e) {
            loader_->Fail(group_, assetName_, e.what());
        }
        SetState(kDone);
    }
    void End() override {
        ready_ = nullptr;
        prepare_ = nullptr;
    }

private:
    FieldMapViewLoader* loader_;
    std::string group_;
    std::string assetName_;
    std::function<bool()> ready_;
    std::function<PartJob()> prepare_;
    eng::Task<StoreStep> job_;
};

FieldMapViewLoader::FieldMapViewLoader(std::shared_ptr<MapCatalogHandle> catalogue,
                                       std::shared_ptr<const MapLoadRequest> request)
    : catalogue_(std::move(catalogue)),
      request_(std::move(request)),
      runner_(std::make_unique<TaskRunner>(TaskRunner::kQueued)) {
    runner_->Start();
}

FieldMapViewLoader::~FieldMapViewLoader() {
    if (!disposed_)
        Dispose();
}

std::shared_ptr<FieldMapView> FieldMapViewLoader::Begin(const std::string& mapName, bool /*ignored*/,
                                                        std::int32_t wrap, bool failWhenMissing) {
    mapView_ = std::make_shared<FieldMapView>(mapName);
    wrapMode_ = wrap;
    failIfMissing_ = failWhenMissing;
    state_ = kWaitingForCatalogue;
    return mapView_;
}

bool FieldMapViewLoader::Update() {
    if (disposed_)
        return true;
    if (state_ == kDone || state_ == kMissing || state_ == kFailed)
        return true;
    UpdateChildren();
    Step();
    if (state_ != kFailed && state_ >= kStageOneLoading)
        CheckRequests();
    if (state_ == kDone || state_ == kMissing || state_ == kFailed)
        return true;
    try {
        runner_->Update();
    } catch (const std::exception& e) {
        Fail(catalogue_ != nullptr ? catalogue_->GetGroup() : std::string(), "", e.what());
    }
    return state_ == kFailed;
}

void FieldMapViewLoader::Step() {
    switch (state_) {
        case kWaitingForCatalogue:
            if (catalogue_ == nullptr) {
                Fail("", "", "no catalogue handle");
                return;
            }
            catalogue_->Poll();
            if (catalogue_->HasFailed())
                Fail(catalogue_->GetGroup(), catalogue_->GetName(), catalogue_->GetError());
            else if (catalogue_->IsLoaded())
                state_ = kCatalogueReady;
            return;
        case kCatalogueReady:
            if (const MapCatalogEntry* entry = LookUpEntry()) {
                StartStageOne(catalogue_->GetCatalog()->group, *entry);
                if (state_ == kCatalogueReady)
                    state_ = kStageOneLoading;
            }
            return;
        case kStageOneLoading:
            if (!StageOver())
                return;
            ComputeArea();
            if (state_ == kStageOneLoading)
                state_ = kStageOneDone;
            return;
        case kStageOneDone:
            if (const MapCatalogEntry* entry = LookUpEntry()) {
                StartStageTwo(catalogue_->GetCatalog()->group, *entry);
                if (state_ == kStageOneDone)
                    state_ = kStageTwoLoading;
            }
            return;
        case kStageTwoLoading:
            if (StageOver())
                state_ = kFinishing;
            return;
        case kFinishing:
            if (runner_->GetActiveCount() == 0 && runner_->GetQueuedCount() == 0 && AllPartsLoaded()) {
                mapView_->MarkReady();
                state_ = kDone;
            }
            return;
        default:
            return;
    }
}

const MapCatalogEntry* FieldMapViewLoader::LookUpEntry() {
    const MapCatalogEntry* entry = CurrentEntry();
    if (entry != nullptr)
        return entry;
    if (failIfMissing_)
        throw eng::KeyNotFoundException(
            fmt::format("FieldMapViewLoader: the catalogue of group '{}' has no map '{}'",
                        catalogue_->GetGroup(), mapView_->name));
    state_ = kMissing;
    return nullptr;
}

const MapCatalogEntry* FieldMapViewLoader::CurrentEntry() const {
    if (catalogue_ == nullptr || catalogue_->GetCatalog() == nullptr || mapView_ == nullptr)
        return nullptr;
    return catalogue_->GetCatalog()->FindEntry(mapView_->name);
}

bool FieldMapViewLoader::StageOver() const {
    if (requests_.empty())
        return true;
    bool allFinished = true;
    for (const PartRequest& part : requests_)
        if (!part.request->IsFinished())
            allFinished = false;
    return allFinished || AllPartsLoaded();
}

void FieldMapViewLoader::ComputeArea() {
    if (tileMapDocument_ == nullptr || objectMapDocument_ == nullptr)
        return;
    MapRect area(0, 0, tileMapDocument_->width, tileMapDocument_->height);
    MapDecoders::FindArea(*objectMapDocument_, area);
    mapView_->area = area;
}

void FieldMapViewLoader::CheckRequests() {
    for (const PartRequest& part : requests_) {
        if (part.request->IsFinished() && !*part.called) {
            Fail(part.request->group, part.request->name, "the part's text asset is missing");
            return;
        }
    }
}

void FieldMapViewLoader::Fail(const std::string& group, const std::string& assetName,
                              const std::string& cause) {
    if (state_ == kFailed || disposed_)
        return;
    state_ = kFailed;
    failure_ = fmt::format("FieldMapViewLoader: map '{}' of group '{}' failed at part '{}': {}",
                           mapView_ != nullptr ? mapView_->name : std::string(), group, assetName, cause);
    // The runner is no longer updated from here on (Update answers at once); Dispose ends its tasks.
    eng::Debug::LogError(failure_);
}

void FieldMapViewLoader::Guard(const std::string& group, const std::string& assetName,
                               const std::function<void()>& fn) {
    if (state_ == kFailed || disposed_)
        return;
    try {
        fn();
    } catch (const std::exception& e) {
        Fail(group, assetName, e.what());
    }
}

std::string FieldMapViewLoader::GetText(const std::string& group, const std::string& assetName) const {
    if (const auto it = textCache_.find(assetName); it != textCache_.end() && it->second)
        return it->second->text();
    eng::TextAsset* asset = nullptr;
    if (AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoadedByName(group, assetName))
        asset = AssetLoader::Instance()->GetByName<eng::TextAsset>(group, assetName);
    if (asset == nullptr)
        throw eng::KeyNotFoundException(
            fmt::format("the text asset '{}' of group '{}' is not loaded", assetName, group));
    return asset->text();
}

bool FieldMapViewLoader::IsPartLoaded(const std::string& key) const {
    std::lock_guard<std::mutex> lock(flagLock_);
    const auto it = partLoaded_.find(key);
    return it != partLoaded_.end() && it->second;
}

bool FieldMapViewLoader::HasPart(const std::string& key) const {
    std::lock_guard<std::mutex> lock(flagLock_);
    return partLoaded_.contains(key);
}

void FieldMapViewLoader::SetPartLoaded(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(flagLock_);
    partLoaded_[key] = value;
}

bool FieldMapViewLoader::AllPartsLoaded() const {
    std::lock_guard<std::mutex> lock(flagLock_);
    for (const auto& [key, loaded] : partLoaded_)
        if (!loaded)
            return false;
    return true;
}

std::vector<std::string> FieldMapViewLoader::PendingParts() const {
    std::lock_guard<std::mutex> lock(flagLock_);
    std::vector<std::string> pending;
    for (const auto& [key, loaded] : partLoaded_)
        if (!loaded)
            pending.push_back(key);
    return pending;
}

std::size_t FieldMapViewLoader::RequestedCount(const std::string& assetName) const {
    std::size_t count = 0;
    for (const PartRequest& part : requests_)
        if (part.request->name == assetName)
            ++count;
    return count;
}

void FieldMapViewLoader::AddRequest(PartRequest request) {
    requests_.push_back(request);
    AddChild(request.request);
}

void FieldMapViewLoader::RequestPart(const std::string& group, const std::string& assetName, OnText onText) {
    PartRequest part{std::make_shared<AssetLoadRequest>(), std::make_shared<bool>(false)};
    std::shared_ptr<bool> called = part.called;
    part.request->onLoaded = [this, called, onText](const std::string& g, const std::string& name) {
        *called = true;
        (this->*onText)(g, name);
    };
    AddRequest(part);
    part.request->Start<eng::TextAsset>(group, assetName, false);
}

void FieldMapViewLoader::RequestTextAssets(const std::string& group, const std::vector<MapPartRef>& parts,
                                           OnText onText,
                                           const std::function<std::string(std::size_t)>& keyOfIndex) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const MapPartRef& part = parts[i];
        // A missing entry still takes its index.
        if (part.IsMissing())
            continue;
        bool loaded = false;
        if (part.HasInlineBase64() || part.HasInlineText()) {
            std::string text = part.text;
            if (part.HasInlineBase64()) {
                try {
                    text = TextCodec::FromBase64Utf8(part.inlineBase64);
                } catch (const eng::FormatException& error) {
                    // What the earlier entries registered stays; the load ends here.
                    Fail(group, part.assetName,
                         fmt::format("its inline text is not Base64 ({})", error.what()));
                    return;
                }
            }
            // Two inline texts under one name would leave the map reading whichever came last; the load
            // ends on the second, and what the earlier entries registered stays.
            if (textCache_.contains(part.assetName)) {
                Fail(group, part.assetName, "an inline text of that name is already registered");
                return;
            }
            textCache_.emplace(part.assetName, eng::TextAsset::Create(part.assetName, text));
            (this->*onText)(group, part.assetName);
            loaded = true;
        } else {
            RequestPart(group, part.assetName, onText);
        }
        SetPartLoaded(keyOfIndex ? keyOfIndex(i) : part.assetName, loaded);
    }
}

void FieldMapViewLoader::QueuePart(const std::string& group, const std::string& assetName,
                                   std::function<bool()> ready, std::function<PartJob()> prepare) {
    runner_->Enqueue(
        std::make_shared<MapPartTask>(this, group, assetName, std::move(ready), std::move(prepare)));
}

// --- stage one ------------------------------------------------------------------------------------------

void FieldMapViewLoader::StartStageOne(const std::string& group, const MapCatalogEntry& entry) {
    if (!entry.tileMap.empty()) {
        SetPartLoaded(kTileMapKey, false);
        RequestPart(group, entry.tileMap, &FieldMapViewLoader::OnTileMapText);
    }
    if (!entry.objectMap.empty()) {
        SetPartLoaded(kObjectMapKey, false);
        RequestPart(group, entry.objectMap, &FieldMapViewLoader::OnObjectMapText);
    }
    RequestTextAssets(group, entry.subObjectMaps, &FieldMapViewLoader::OnSubObjectMapText,
                      [](std::size_t i) { return std::string(kSubObjectMapKeyPrefix) + std::to_string(i); });
}

void FieldMapViewLoader::OnTileMapText(const std::string& group, const std::string& assetName) {
    Guard(group, assetName, [&] {
        tileMapDocument_ = MapDocumentReader::ReadTileMap(GetText(group, assetName), assetName);
        if (tileMapDocument_ == nullptr)
            throw eng::FormatException("the tile map is empty");
        SetPartLoaded(kTileMapKey, true);
    });
}

void FieldMapViewLoader::OnObjectMapText(const std::string& group, const std::string& assetName) {
    Guard(group, assetName, [&] {
        objectMapDocument_ = MapDocumentReader::ReadMapDocument(GetText(group, assetName), assetName);
        if (objectMapDocument_ == nullptr)
            throw eng::FormatException("the object map is empty");
        SetPartLoaded(kObjectMapKey, true);
    });
}

void FieldMapViewLoader::OnSubObjectMapText(const std::string& group, const std::string& assetName) {
    Guard(group, assetName, [&] {
        const MapCatalogEntry* entry = CurrentEntry();
        if (entry == nullptr)
            return;
        for (std::size_t i = 0; i < entry->subObjectMaps.size(); ++i) {
            const MapPartRef& member = entry->subObjectMaps[i];
            if (member.assetName != assetName)
                continue;
            std::shared_ptr<MapDocument> document =
                MapDocumentReader::ReadMapDocument(GetText(group, assetName), assetName);
            if (document == nullptr)
                throw eng::FormatException("the object map is empty");
            subObjectDocuments_.emplace_back(member, std::move(document));
            SetPartLoaded(std::string(kSubObjectMapKeyPrefix) + std::to_string(i), true);
            return;
        }
    });
}

// --- stage two ------------------------------------------------------------------------------------------

void FieldMapViewLoader::StartStageTwo(const std::string& group, const MapCatalogEntry& entry) {
    if (!entry.tileMap.empty()) {
        SetPartLoaded(entry.tileMap, false);
        QueueTileMesh(group, entry.tileMap);
    }
    const auto request = [&](const std::string& name, OnText onText) {
        if (name.empty())
            return;
        SetPartLoaded(name, false);
        RequestPart(group, name, onText);
    };
    request(entry.collisionMap, &FieldMapViewLoader::OnCollisionText);
    request(entry.baseOverlayMap, &FieldMapViewLoader::OnBaseOverlayText);
    if (!entry.remapMap.empty())
        remapPartName_ = entry.remapMap;
    request(entry.remapMap, &FieldMapViewLoader::OnRemapText);
    request(entry.variableMap, &FieldMapViewLoader::OnVariableText);
    request(entry.mapRecord, &FieldMapViewLoader::OnRecordText);
    RequestTextAssets(group, entry.recordParts, &FieldMapViewLoader::OnRecordPartText, nullptr);
    request(entry.extraMap, &FieldMapViewLoader::OnExtraText);
    request(entry.overlayMap, &FieldMapViewLoader::OnOverlayText);
    request(entry.floorMap, &FieldMapViewLoader::OnFloorText);
    request(entry.routeMap, &FieldMapViewLoader::OnRouteText);
    if (!entry.objectMap.empty()) {
        SetPartLoaded(entry.objectMap, false);
        QueueObjects(group, entry.objectMap);
    }
    QueueSubObjects(group);
    RequestTextAssets(group, entry.routineParts, &FieldMapViewLoader::OnRoutineText, nullptr);
    RequestTextAssets(group, entry.lazyParts, &FieldMapViewLoader::OnLazyText, nullptr);
}

void FieldMapViewLoader::QueueTileMesh(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, assetName]() -> PartJob {
        std::shared_ptr<TileMapDocument> document = tileMapDocument_;
        if (document == nullptr)
            throw eng::InvalidOperationException("the tile map was not read in stage one");
        return [this, document, wrap = wrapMode_, area = mapView_->area, name = mapView_->name,
                assetName]() -> StoreStep {
            std::shared_ptr<MapTileGrid> mesh = MapDecoders::DecodeTileMesh(*document, wrap, area, name);
            return [this, document, mesh, assetName] {
                for (MapTileEntry& entry : mesh->entries) {
                    if (entry.textureA.empty() || entry.textureB.empty())
                        continue;
                    for (const std::string& textureName : {entry.textureA, entry.textureB})
                        entry.assets.emplace_back(
                            AssetLoader::Instance()->GetByName<eng::Object>(kTileAssetGroup, textureName));
                }
                mapView_->tileMap = MapTileInfo(
                    document, mesh, std::make_shared<std::vector<MapTileset>>(document->tilesets));
                mapView_->layerSets = MapLayerPropertySets::FromMap(*document);
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::QueueObjects(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, assetName]() -> PartJob {
        std::shared_ptr<MapDocument> document = objectMapDocument_;
        if (document == nullptr)
            throw eng::InvalidOperationException("the object map was not read in stage one");
        return [this, document, area = mapView_->area, assetName]() -> StoreStep {
            MapDecoders::ObjectArray objects = MapDecoders::DecodeObjects(*document, area);
            return [this, document, objects, assetName] {
                mapView_->objects = MapEntityInfo{document, objects};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::QueueSubObjects(const std::string& group) {
    QueuePart(group, "", nullptr, [this]() -> PartJob {
        auto documents = subObjectDocuments_;
        return [this, documents, area = mapView_->area]() -> StoreStep {
            std::vector<std::pair<MapPartRef, MapEntityInfo>> decoded;
            for (const auto& [member, document] : documents)
                decoded.emplace_back(member,
                                     MapEntityInfo{document, MapDecoders::DecodeObjects(*document, area)});
            return [this, decoded] {
                for (const auto& [member, info] : decoded) {
                    if (mapView_->objectsByKey.contains(member.key))
                        throw eng::ArgumentException("two sub object maps share the key '" + member.key +
                                                     "'");
                    mapView_->objectsByKey.emplace(member.key, info);
                    SetPartLoaded(member.assetName, true);
                }
            };
        };
    });
}

namespace {
// The first member of the list that names the asset, or null.
const MapPartRef* FindMember(const std::vector<MapPartRef>& parts, const std::string& assetName) {
    for (const MapPartRef& part : parts)
        if (part.assetName == assetName)
            return &part;
    return nullptr;
}

std::shared_ptr<MapDocument> ReadDocument(const std::string& text, const std::string& assetName) {
    std::shared_ptr<MapDocument> document = MapDocumentReader::ReadMapDocument(text, assetName);
    if (document == nullptr)
        throw eng::FormatException("map part '" + assetName + "': the document is empty");
    return document;
}
}  // namespace

void FieldMapViewLoader::OnCollisionText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        const bool collisionSwitch = request_ != nullptr && request_->GetCollisionSwitch() != 0;
        return [this, text = GetText(group, assetName), assetName, collisionSwitch, wrap = wrapMode_,
                area = mapView_->area]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            MapDecoders::CellArray cells;
            if (collisionSwitch)
                cells = MapDecoders::DecodeCollision(*document, wrap, area);
            return [this, document, cells, assetName] {
                mapView_->collision = MapCollisionInfo{document, cells};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnRouteText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        return [this, text = GetText(group, assetName), assetName, wrap = wrapMode_,
                area = mapView_->area]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            MapDecoders::CellArray cells = MapDecoders::DecodeCollision(*document, wrap, area);
            return [this, document, cells, assetName] {
                mapView_->routes = MapCollisionInfo{document, cells};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnFloorText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        return [this, text = GetText(group, assetName), assetName, wrap = wrapMode_,
                area = mapView_->area]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            MapDecoders::CellArray cells = MapDecoders::DecodeCollision(*document, wrap, area);
            return [this, document, cells, assetName] {
                mapView_->floor = MapCollisionInfo{document, cells};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnBaseOverlayText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        return [this, text = GetText(group, assetName), assetName]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            return [this, document, assetName] {
                mapView_->baseOverlay = MapCollisionInfo{document, nullptr};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnRemapText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        const bool collisionSwitch = request_ != nullptr && request_->GetCollisionSwitch() != 0;
        return [this, text = GetText(group, assetName), assetName, collisionSwitch,
                variants = variantTable]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            if (collisionSwitch) {
                return [this, assetName] {
                    mapView_->remap.reset();
                    SetPartLoaded(assetName, true);
                };
            }
            if (!document->layers.empty())
                for (std::int32_t& cell : document->layers.front().data)
                    if (const auto it = variants.find(cell); it != variants.end())
                        cell = it->second;
            return [this, document, assetName] {
                mapView_->remap = MapCollisionInfo{document, nullptr};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnVariableText(const std::string& group, const std::string& assetName) {
    const MapCatalogEntry* entry = CurrentEntry();
    const std::string baseOverlayName = entry != nullptr ? entry->baseOverlayMap : std::string();
    // Measured on the engine's clock, which frames advance: every frame waits for the jobs it started, so
    // the base overlay comes after the same frames whatever the machine's load, and so does the time-out.
    auto waitStarted = std::make_shared<std::optional<double>>();
    auto ready = [this, assetName, baseOverlayName, waitStarted]() -> bool {
        if (remapPartName_ == kNoRemapPart)
            throw eng::InvalidOperationException("a variable map needs the map's remap part");
        if (!IsPartLoaded(remapPartName_))
            return false;
        if (baseOverlayName.empty() || !HasPart(baseOverlayName) || IsPartLoaded(baseOverlayName))
            return true;
        const double now = eng::Time::realtimeSinceStartupAsDouble();
        if (!waitStarted->has_value())
            *waitStarted = now;
        if (now - **waitStarted > baseOverlayWaitSeconds)
            throw eng::TimeoutException(fmt::format("the base overlay '{}' did not arrive within {} seconds",
                                                    baseOverlayName, baseOverlayWaitSeconds));
        return false;
    };
    auto prepare = [this, group, assetName, baseOverlayName]() -> PartJob {
        std::shared_ptr<MapDocument> baseOverlay;
        if (!baseOverlayName.empty() && HasPart(baseOverlayName) && mapView_->baseOverlay.has_value())
            baseOverlay = mapView_->baseOverlay->CollisionMap;
        // The variant rows are read here, on the main thread: the job gets a copy of what it needs.
        std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> rows;
        std::int32_t selectedId = 0;
        bool hasSelected = false;
        if (MasterData::HasInstance()) {
            const MasterData& data = *MasterData::Instance();
            if (data.GetTable<Table75Record>() != nullptr && data.GetAll<Table75Record>() != nullptr)
                for (const Table75Record& row : *data.GetAll<Table75Record>())
                    for (const auto& [value, column] : variantTable)
                        rows[row.GetId()][column] =
                            row.GetInt(std::string(kVariantColumnPrefix) + std::to_string(column));
            if (baseOverlay != nullptr && data.GetTable<Table59Record>() != nullptr &&
                data.GetAll<Table59Record>() != nullptr)
                for (const Table59Record& row : *data.GetAll<Table59Record>())
                    if (row.GetInt("selected") == 1) {
                        selectedId = row.GetId();
                        hasSelected = true;
                        break;
                    }
        }
        return [this, text = GetText(group, assetName), remapText = GetText(group, remapPartName_), assetName,
                baseOverlay, rows = std::move(rows), selectedId, hasSelected, variants = variantTable,
                wrap = wrapMode_, area = mapView_->area]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            if (baseOverlay != nullptr && hasSelected && !baseOverlay->layers.empty()) {
                MapLayerRecord* target = nullptr;
                for (MapLayerRecord& layer : document->layers)
                    if (layer.id == selectedId) {
                        target = &layer;
                        break;
                    }
                const MapLayerRecord& source = baseOverlay->layers.front();
                if (target != nullptr)
                    for (std::size_t i = 0; i < target->data.size() && i < source.data.size(); ++i)
                        if (source.data[i] != 0)
                            target->data[i] = source.data[i];
            }
            std::shared_ptr<MapDocument> remap = ReadDocument(remapText, assetName);
            if (!remap->layers.empty()) {
                const std::vector<std::int32_t>& remapCells = remap->layers.front().data;
                for (MapLayerRecord& layer : document->layers) {
                    for (std::size_t i = 0; i < remapCells.size(); ++i) {
                        const auto variant = variants.find(remapCells[i]);
                        if (variant == variants.end())
                            continue;
                        const auto row = rows.find(layer.id);
                        if (row == rows.end())
                            throw eng::KeyNotFoundException(fmt::format(
                                "no variant row {} for the variable layer '{}'", layer.id, layer.name));
                        if (i >= layer.data.size())
                            throw eng::FormatException(fmt::format(
                                "the variable layer '{}' is smaller than the remap layer", layer.name));
                        layer.data[i] = std::abs(row->second.at(variant->second) - 1);
                    }
                }
            }
            MapDecoders::CellArray cells = MapDecoders::DecodeVariableCells(*document, wrap, area);
            return [this, document, cells, assetName] {
                mapView_->variable = MapCollisionInfo{document, cells};
                SetPartLoaded(assetName, true);
            };
        };
    };
    QueuePart(group, assetName, ready, prepare);
}

void FieldMapViewLoader::OnRecordText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        return [this, text = GetText(group, assetName), assetName]() -> StoreStep {
            std::shared_ptr<MapPartRecord> record = MapDocumentReader::ReadPartRecord(text, assetName);
            return [this, record, assetName] {
                mapView_->record = record;
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnRecordPartText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        const MapCatalogEntry* entry = CurrentEntry();
        const MapPartRef* member = entry != nullptr ? FindMember(entry->recordParts, assetName) : nullptr;
        if (member == nullptr)
            throw eng::KeyNotFoundException("no record part names the asset");
        return [this, text = GetText(group, assetName), assetName, key = member->key]() -> StoreStep {
            std::shared_ptr<MapPartRecord> record = MapDocumentReader::ReadPartRecord(text, assetName);
            return [this, record, assetName, key] {
                if (!mapView_->recordsByKey.emplace(key, record).second)
                    throw eng::ArgumentException("two record parts share the key '" + key + "'");
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnExtraText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        return [this, text = GetText(group, assetName), assetName]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            return [this, document, assetName] {
                mapView_->extraMap = document;
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnOverlayText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        return [this, text = GetText(group, assetName), assetName]() -> StoreStep {
            std::shared_ptr<MapDocument> document = ReadDocument(text, assetName);
            return [this, document, assetName] {
                mapView_->overlay = MapCollisionInfo{document, nullptr};
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnRoutineText(const std::string& group, const std::string& assetName) {
    QueuePart(group, assetName, nullptr, [this, group, assetName]() -> PartJob {
        const MapCatalogEntry* entry = CurrentEntry();
        const MapPartRef* member = entry != nullptr ? FindMember(entry->routineParts, assetName) : nullptr;
        if (member == nullptr)
            throw eng::KeyNotFoundException("no routine part names the asset");
        return [this, text = GetText(group, assetName), assetName, partRef = *member]() -> StoreStep {
            const std::int32_t number = partRef.GetRoutineNumber();
            std::shared_ptr<ActorRoutine> routine = MapDocumentReader::ReadRoutine(text, assetName);
            return [this, routine, number, assetName] {
                if (mapView_->routinesByNumber.contains(number))
                    throw eng::ArgumentException(fmt::format("routine number {} is used twice", number));
                mapView_->routinesByNumber.emplace(number, routine);
                SetPartLoaded(assetName, true);
            };
        };
    });
}

void FieldMapViewLoader::OnLazyText(const std::string& group, const std::string& assetName) {
    Guard(group, assetName, [&] {
        eng::TextAsset* asset = nullptr;
        bool fromCache = false;
        if (const auto it = textCache_.find(assetName); it != textCache_.end() && it->second) {
            asset = it->second.get();
            fromCache = true;
        } else if (AssetLoader::HasInstance()) {
            asset = AssetLoader::Instance()->GetByName<eng::TextAsset>(group, assetName);
        }
        if (asset == nullptr)
            throw eng::KeyNotFoundException("the lazy part's text asset is not loaded");
        const MapCatalogEntry* entry = CurrentEntry();
        if (entry != nullptr)
            for (const MapPartRef& member : entry->lazyParts)
                if (member.assetName == assetName)
                    mapView_->lazyParts[member.key] =
                        std::make_shared<LazyTextPart>(asset, group, assetName, fromCache);
        SetPartLoaded(assetName, true);
    });
}

void FieldMapViewLoader::DropInlineText(const eng::Ref<eng::TextAsset>& asset) {
    if (!asset)
        return;
    if (mapView_ != nullptr)
        for (const auto& [key, part] : mapView_->lazyParts)
            if (part != nullptr && part->GetAsset() == asset.get())
                return;
    eng::Object::Destroy(asset.get());
}

void FieldMapViewLoader::Dispose() {
    if (disposed_)
        return;
    MapLoaderBase::Dispose();
    for (const auto& [name, asset] : textCache_)
        DropInlineText(asset);
    textCache_.clear();
    catalogue_.reset();
    request_.reset();
    mapView_.reset();
    for (PartRequest& part : requests_)
        part.request->Dispose();
    requests_.clear();
    if (runner_ != nullptr)
        runner_->Dispose();
    runner_.reset();
    tileMapDocument_.reset();
    objectMapDocument_.reset();
    subObjectDocuments_.clear();
    {
        std::lock_guard<std::mutex> lock(flagLock_);
        partLoaded_.clear();
    }
    disposed_ = true;
}

}  // namespace game
