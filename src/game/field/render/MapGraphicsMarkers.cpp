// The field HUD's map state and markers: the markers of the map's marker range, the picture requests, the
// cells and progress counts, the party's markers and the per-frame update.
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/util/MaskUtil.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/managers/LabelSettingUtil.h"

namespace game {

namespace {

// Written into the player marker's param by BuildPartyMarkers, in place of the heading.
constexpr std::int32_t kPlayerIcon = 0;
constexpr std::int32_t kTrackedKind = 2;
constexpr std::int32_t kMapValueColumn = 13;

// Null stands both for missing master data and for an id without a row, so callers need just one
// null test.
template <class Record>
const Record* MarkerTableRow(std::int32_t id) {
    if (!MasterData::HasInstance() || MasterData::Instance() == nullptr)
        return nullptr;
    return MasterData::Instance()->Get<Record>(id);
}

// Whether the run's override list lets the marker of the id through.
bool OverrideLetsThrough(std::int32_t id) {
    // Without a running context or an override list nothing is held back. Otherwise the first
    // entry with the id decides and later duplicates are not looked at; an id with no entry
    // passes.
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr || !context->markerOverrides)
        return true;
    for (const RunContext::MarkerOverride& entry : *context->markerOverrides)
        if (entry.markerId == id)
            return MaskUtil::Matches(0, entry.requiredMask, entry.excludedMask);
    return true;
}

// The world position of a tracked object: its transform's, when it is a component or a game object.
const eng::Transform* TrackedTransform(const eng::Object* object) {
    // A null object falls through both casts, since dynamic_cast of a null pointer gives null, and
    // ends in the last return.
    if (const auto* component = dynamic_cast<const eng::Component*>(object))
        return component->transform();
    if (const auto* gameObject = dynamic_cast<const eng::GameObject*>(object))
        return gameObject->transform();
    return nullptr;
}

// Null when either name is empty or there is no loader, so a map row without a picture simply
// yields no request. The caller shares ownership with the loader's queue and can later dispose the
// request through its own pointer.
std::shared_ptr<AssetLoadRequest> PictureRequest(const std::string& group, const std::string& name) {
    if (group.empty() || name.empty() || !AssetLoader::HasInstance() || AssetLoader::Instance() == nullptr)
        return nullptr;
    auto request = std::make_shared<AssetLoadRequest>();
    request->Start<eng::Sprite>(group, name, false);
    AssetLoader::Instance()->EnqueueInit(request);
    return request;
}

}  // namespace

// --- the map state ---

void MapGraphics::SetMapStateFrom(const MapState& other) {
    mapState_.mapId = other.mapId;
    mapState_.width = other.width;
    mapState_.height = other.height;
    // A group of 0 or less means the other state has none; the current group stays, because
    // BuildMarkers looks up the map's row by it.
    if (other.groupId > 0)
        mapState_.groupId = other.groupId;
    mapState_.mapValue = other.mapValue;
    mapState_.source = other.source;
}

// The id and size follow the controller only while its runBlocked is set; the record, its value
// and a positive group are taken either way. A null record clears the source, sets the value to 0
// and keeps the old group.
void MapGraphics::SetMapStateFromMap(const MapStateView& controller, std::int32_t mapId,
                                     const LocationRecord* record) {
    if (controller.runBlocked) {
        mapState_.mapId = mapId;
        mapState_.width = controller.width;
        mapState_.height = controller.height;
    }
    mapState_.source = record;
    mapState_.mapValue = record != nullptr ? record->GetInt(kMapValueColumn) : 0;
    if (record != nullptr && record->GetMapId() > 0)
        mapState_.groupId = record->GetMapId();
}

// --- trackers ---

void MapGraphics::SetFieldMap(std::shared_ptr<IFieldMapSource> source, std::shared_ptr<IFieldMapInfo> info) {
    fieldMapSource_ = std::move(source);
    fieldMapInfo_ = std::move(info);
    // The tracker holds a bare pointer while fieldMapSource_ keeps the object alive, so the two
    // must be changed together.
    playerTracker_.mapSource = fieldMapSource_.get();
}

// With a null tracker the marker keeps its default position and param but is still marked visible.
std::unique_ptr<MapPointData> MapGraphics::CreateMarkerRecord(MapTracker* tracker, std::int32_t kind) {
    auto marker = std::make_unique<MapPointData>();
    if (tracker != nullptr) {
        const eng::Vector3 at = tracker->GetMapPosition();
        marker->position = eng::Vector2(at.x, at.y);
        marker->param = tracker->GetHeading();
    }
    marker->kind = kind;
    marker->visible = true;
    return marker;
}

// The kind is set before the null test, so even a null entry gives a marker of the right kind. An
// entry with value 5 is visible only while mapState_.mapId is 5 and it is bound; without a value,
// being bound is enough.
std::unique_ptr<MapPointData> MapGraphics::CreateMarkerRecordWithVisibility(const MapTrackedEntry* entry,
                                                                            std::int32_t kind) {
    auto marker = std::make_unique<MapPointData>();
    marker->kind = kind;
    if (entry == nullptr)
        return marker;
    marker->id = entry->id;
    marker->param = entry->kind;
    // A live transform wins over the stored position, but turning it into map coordinates needs
    // the field map source. If either is missing, entry->position is used unconverted and so has
    // to be in map coordinates already.
    if (const eng::Transform* transform = TrackedTransform(entry->object.get());
        transform != nullptr && fieldMapSource_ != nullptr) {
        const eng::Vector3 tile = fieldMapSource_->WorldToTile(transform->position());
        eng::Vector3 at;
        MapTracker::TileToMapPosition(at, tile.x, tile.y, static_cast<float>(fieldMapSource_->GetWidth()),
                                      static_cast<float>(fieldMapSource_->GetHeight()));
        marker->position = eng::Vector2(at.x, at.y);
    } else {
        marker->position = eng::Vector2(entry->position.x, entry->position.y);
    }
    // Bound on the map the state shows.
    marker->visible = entry->bound && (!entry->value || *entry->value == mapState_.mapId);
    return marker;
}

// --- building the markers ---

void MapGraphics::DropMarkerSet() {
    // A request still loading must not show its picture once its set is gone.
    if (markerSet_ != nullptr)
        for (const auto& request : {markerSet_->pictureRequest, markerSet_->secondRequest})
            if (request)
                request->Dispose();
    markerSet_.reset();
}

// The callback is taken by value so that the coroutine frame owns it; a reference could dangle by
// the time the body runs. All the building happens in one step, before the yield.
eng::Routine MapGraphics::BuildMarkersRoutine(MarkerSetCallback callback) {
    BuildMarkers(callback);
    co_yield nullptr;
}

// Takes ownership of the markers. Without a minimap the list is destroyed on return, which is why
// BuildMarkers tests for the window first and otherwise keeps the markers in its set.
void MapGraphics::SetMarkers(std::vector<std::unique_ptr<MapPointData>> markers, bool force) {
    if (!minimapWindow)
        return;
    minimapWindow->SetTargets(std::move(markers), force);
    // The player's marker is put at the origin for now; UpdateMarkers moves it to the tracked
    // position while the HUD is enabled.
    minimapWindow->SetPlayerMarker(eng::Vector3(0.0f, 0.0f, 0.0f), 0, 0.0f, IsHudEnabled());
}

// Hands each marker the cell rows whose first column equals its id, scanning the whole table once
// per marker. AddCells is called even when nothing matches or the table is missing, then with an
// empty list.
void MapGraphics::ClearMarkerExtras(const std::vector<MapPointData*>& markers) {
    const RecordDictionary<MarkerCellRecord>* cells =
        MasterData::HasInstance() && MasterData::Instance() != nullptr
            ? MasterData::Instance()->GetAll<MarkerCellRecord>()
            : nullptr;
    for (MapPointData* marker : markers) {
        if (marker == nullptr)
            continue;
        // Holds pointers into the master data, not copies of the rows.
        std::vector<const MasterRecord*> linked;
        if (cells != nullptr)
            for (const MarkerCellRecord& cell : *cells)
                if (cell.GetInt01() == marker->id)
                    linked.push_back(&cell);
        marker->AddCells(linked);
        linked.clear();
    }
}

// Shares its signature with SecondItemSetup so that ApplyCounts can take either one as its setup.
MapPointData& MapGraphics::FirstItemSetup(MapPointData& marker, std::int32_t total, std::int32_t done) {
    LabelSettingUtil::SetFirstKeyCounts(marker, MessageKeys::At(MessageKeys::MapPointLabelA), total, done);
    return marker;
}

MapPointData& MapGraphics::SecondItemSetup(MapPointData& marker, std::int32_t total, std::int32_t done) {
    LabelSettingUtil::SetSecondKeyCounts(marker, MessageKeys::At(MessageKeys::MapPointLabelB), total, done);
    return marker;
}

// Runs the setup on every non-null marker, also on those without any counted rows, which get 0 of
// 0.
void MapGraphics::ApplyCounts(const std::vector<MapPointData*>& markers,
                              const std::map<std::int32_t, std::int32_t>& totals,
                              const std::map<std::int32_t, std::int32_t>& done, ItemSetup setup) {
    const auto countOf = [](const std::map<std::int32_t, std::int32_t>& counts, std::int32_t key) {
        const auto found = counts.find(key);
        return found != counts.end() ? found->second : 0;
    };
    for (MapPointData* marker : markers)
        if (marker != nullptr)
            setup(*marker, countOf(totals, marker->id), countOf(done, marker->id));
}

// With three counted rows of category 1 for marker 7, two of them flagged, marker 7 gets total 3
// and done 2 from FirstItemSetup, and 0 and 0 from SecondItemSetup if it has no category 2 rows.
void MapGraphics::ApplyProgressCounts(const std::vector<MapPointData*>& markers) {
    // Per category (1 and 2): the rows per marker, and those whose flag is set.
    std::array<std::map<std::int32_t, std::int32_t>, 2> totals;
    std::array<std::map<std::int32_t, std::int32_t>, 2> done;
    if (MasterData::HasInstance() && MasterData::Instance() != nullptr)
        if (const auto* rows = MasterData::Instance()->GetAll<ProgressRecord>())
            for (const ProgressRecord& row : *rows) {
                const std::int32_t category = row.GetInt03();
                // Besides filtering, this keeps the category at 1 or 2, so that category - 1 below
                // stays inside the two-element arrays. Rows with a negative flag number never
                // reach IsFlagSetB.
                if (row.GetInt01() < 0 || row.GetInt04() != 1 || (category != 1 && category != 2))
                    continue;
                const auto at = static_cast<std::size_t>(category - 1);
                ++totals[at][row.GetInt02()];
                // Tested only after the row was added to the total, so done can never exceed
                // total.
                if (IsFlagSetB(row.GetInt01()))
                    ++done[at][row.GetInt02()];
            }
    ApplyCounts(markers, totals[0], done[0], &FirstItemSetup);
    ApplyCounts(markers, totals[1], done[1], &SecondItemSetup);
}

void MapGraphics::BuildPartyMarkers(MapMarkerSet& set) {
    set.playerMarker = CreateMarkerRecord(&playerTracker_, 0);
    // CreateMarkerRecord has put the heading into param; this replaces it with the icon.
    set.playerMarker->param = kPlayerIcon;
    set.trackedMarkers.reset();
    if (tracked_.empty())
        return;
    // An absent list means nothing is tracked; a present but empty one means that entries exist
    // and none is bound.
    set.trackedMarkers.emplace();
    for (const MapTrackedEntry& entry : tracked_) {
        if (!entry.bound)
            continue;
        std::unique_ptr<MapPointData> marker = CreateMarkerRecordWithVisibility(&entry, entry.kind);
        // The entry's own kind is not lost: CreateMarkerRecordWithVisibility has stored it in
        // param.
        marker->kind = kTrackedKind;
        marker->flagB = entry.id == playerTrackedId;
        set.trackedMarkers->push_back(std::move(marker));
    }
}

// Replaces the current marker set with one for mapState_.groupId. If that group has no map row,
// markerSet_ stays null, the count stays 0 and the callback gets null.
void MapGraphics::BuildMarkers(const MarkerSetCallback& callback) {
    markerCount_ = 0;
    // Dropped before the minimap's targets are cleared or replaced, because the old set holds raw
    // pointers to markers that the minimap may own.
    DropMarkerSet();
    auto set = std::make_unique<MapMarkerSet>();
    set->iconSet = iconSet.get();
    const std::int32_t group = mapState_.groupId;
    const MapTableRecord* map = MarkerTableRow<MapTableRecord>(group);
    if (map == nullptr) {
        // A map without markers shows none (not the last map's).
        if (minimapWindow)
            minimapWindow->ClearTargets();
        if (callback)
            callback(nullptr);
        return;
    }
    std::vector<std::unique_ptr<MapPointData>> markers;
    // The map row names its range row. Without a range there are no table markers, but the
    // pictures and the party's markers are still built.
    if (const MarkerRangeRecord* range = MarkerTableRow<MarkerRangeRecord>(map->GetInt02())) {
        std::vector<const MasterRecord*> locations;
        if (const auto* all = MasterData::Instance()->GetAll<LocationRecord>())
            for (const LocationRecord& location : *all)
                locations.push_back(&location);
        const auto* groups = MasterData::Instance()->GetAll<MapRecord>();
        // A count of 3 with first id 100 tries ids 100, 101 and 102; ids that have no row are
        // skipped.
        for (std::int32_t i = 0; i < range->GetInt01(); ++i) {
            const std::int32_t id = i + range->GetInt02();
            const MarkerRecord* row = MarkerTableRow<MarkerRecord>(id);
            // Only rows marked shown are ever taken.
            if (row == nullptr || row->GetInt07() != 1 || !OverrideLetsThrough(id))
                continue;
            auto marker = std::make_unique<MapPointData>(*row);
            if (groups != nullptr)
                marker->Setup(locations, *groups, IsFlagSetA(row->GetInt06()));
            markers.push_back(std::move(marker));
        }
    }
    // Raw pointers are collected before ownership moves on. Moving the list of unique_ptrs leaves
    // the markers themselves in place.
    for (const auto& marker : markers)
        set->markers.push_back(marker.get());
    // A separate pass, since each marker looks through the full list and the loop above must have
    // finished filling it.
    for (MapPointData* marker : set->markers)
        marker->CollectLinks(set->markers);
    // The map's picture and its second asset.
    set->pictureRequest = PictureRequest(map->GetString0(), map->GetString1());
    if (set->pictureRequest)
        SetMinimapLoadRequest(set->pictureRequest.get());
    set->secondRequest = PictureRequest(map->GetString0(), map->GetString2());
    // Has to be read before the list is moved away below, after which its size no longer tells the
    // count.
    markerCount_ = markers.size();
    // The minimap owns the markers it shows; without one the set keeps them.
    if (minimapWindow)
        SetMarkers(std::move(markers), minimapRule && minimapRule());
    else
        set->ownedMarkers = std::move(markers);
    // This and the next step write through the set's raw pointers, so they reach the markers
    // whether the minimap or the set owns them now.
    ClearMarkerExtras(set->markers);
    ApplyProgressCounts(set->markers);
    BuildPartyMarkers(*set);
    set->finished = true;
    // Stored before the callback runs, so code called from there already finds the new set in
    // place. The pointer passed on is valid until the set is dropped, at the latest by the next
    // build.
    markerSet_ = std::move(set);
    if (callback)
        callback(markerSet_.get());
    if (minimapWindow)
        minimapWindow->Hide();
}

// --- each frame ---

void MapGraphics::UpdateMarkers() {
    // The HUD setting picks one of two displays. With the HUD enabled but no minimap nothing is
    // updated; the map window does not step in.
    if (IsHudEnabled()) {
        if (!minimapWindow)
            return;
        const eng::Vector3 player = playerTracker_.GetMapPosition();
        minimapWindow->SetPlayerMarker(player, playerTracker_.GetHeading(),
                                       headingQuery ? headingQuery() : 0.0f, true);
        for (const MapTrackedEntry& entry : tracked_) {
            // A temporary marker, made for its conversion of the entry's position to map
            // coordinates and discarded after the update.
            const std::unique_ptr<MapPointData> at = CreateMarkerRecordWithVisibility(&entry, entry.kind);
            minimapWindow->UpdateMarker(entry.id, eng::Vector3(at->position.x, at->position.y, 0.0f),
                                        entry.bound);
        }
        // Must follow the loop, which also updates the player's own entry if it is tracked; the
        // player already has the separate player marker.
        minimapWindow->HideMarker(playerTrackedId);
        return;
    }
    if (!mapWindow)
        return;
    const eng::Vector3 player = playerTracker_.GetViewRelativePosition();
    mapWindow->SetPlayerMarker(eng::Vector2(player.x, player.y), playerTracker_.GetHeading());
    // Needs both the map info and a live actor; without them just the player's marker above has
    // been moved.
    if (fieldMapInfo_ != nullptr && playerTracker_.GetActor() != nullptr)
        mapWindow->UpdateMarkers(*fieldMapInfo_, playerTracker_.GetActor()->transform()->position());
}

}  // namespace game
