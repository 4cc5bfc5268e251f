/*
 * Works out what the catalogue shows of one entry from its master record: the linked and graphic
 * records, the areas with their points, and the names of its places. The constructor does this
 * once, and the getters then read the stored results. Records are found through the functions in
 * the tables passed in, and an unset lookup counts as finding nothing. Build also reads the area
 * records of MenuAssetTable, so those must be set before an entry is constructed.
 */
#include "game/field/setup/OverrideFlags.h"

#include <algorithm>

#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/Table67Record.h"
#include "game/data/master/TableRecords.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/state/save/CollectionEntry.h"
#include "game/system/messages/MessageTable.h"

namespace game::setup {

namespace {

// Keeps the order of first appearance, which a sorted set would lose.
template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

}  // namespace

CatalogueTables CatalogueTables::Game() {
    CatalogueTables tables;
    tables.linked = RecordLookup::Find<EnemyRecord>;
    tables.graphic = RecordLookup::Find<BattleGraphicRecord>;
    tables.locations = RecordLookup::Rows<Table67Record>;
    tables.point = RecordLookup::Find<Table66Record>;
    tables.map = RecordLookup::Find<LocationRecord>;
    tables.place = RecordLookup::Find<MapRecord>;
    // The table is looked for at each call; while there is none, the key itself stands in for the
    // text.
    tables.message = [](const std::string& key) {
        return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
    };
    return tables;
}

OverrideFlags::OverrideFlags(const MasterRecord* entryRecord, const CatalogueTables& tables)
    : record(entryRecord), tables_(tables) {
    // Needs the record and the tables, which the initializer list has already set. It returns at
    // once for a null record.
    Build();
    if (record == nullptr)
        return;
    linkedRecord = tables_.linked ? tables_.linked(record->GetInt(1)) : nullptr;
    // A positive override wins: 12 gives graphic 12, while 0 or -1 falls back to column 61 of the
    // linked record.
    const std::int32_t graphicOverride = record->GetInt(4);
    const std::int32_t graphicId =
        graphicOverride > 0 ? graphicOverride : MasterRecord::IntOrZero(linkedRecord, 61);
    graphicRecord = tables_.graphic ? tables_.graphic(graphicId) : nullptr;
    // The column count is checked first because a linked record may have no text to read; the name
    // key then keeps its initial value.
    if (linkedRecord != nullptr && linkedRecord->StringColumnCount() > 0)
        nameKey = linkedRecord->GetString(0);
    optionValue = record->GetInt(5);
    special = record->GetInt(6) == 1;
}

// Without progress, as after Clear, both flags read false.
bool OverrideFlags::GetFlagA() const {
    return progress != nullptr && progress->obtained;
}

bool OverrideFlags::GetFlagB() const {
    return progress != nullptr && progress->flagSet;
}

void OverrideFlags::AddPlaceName(std::int32_t placeId) {
    const MasterRecord* place = tables_.place ? tables_.place(placeId) : nullptr;
    if (place == nullptr)
        return;
    const std::string& key = place->GetString(0);
    // Duplicates are judged by the resolved text, so two places with the same displayed name are
    // listed once.
    AppendOnce(placeNames, tables_.message ? tables_.message(key) : key);
}

// Null means the entry has no such area; an area whose points were all missing gives an empty list
// instead. The pointer leads into this entry's own map, so it must not be kept past Clear.
const std::vector<const MasterRecord*>* OverrideFlags::GetPoints(std::int32_t areaKey) const {
    const auto it = areaPoints.find(areaKey);
    return it == areaPoints.end() ? nullptr : &it->second;
}

const std::vector<eng::Vector2>* OverrideFlags::GetPositions(std::int32_t areaKey) const {
    const auto it = areaPositions.find(areaKey);
    return it == areaPositions.end() ? nullptr : &it->second;
}

// The index counts areas in the order Build found them, and one past the end gives null.
const std::vector<eng::Vector2>* OverrideFlags::GetPositionsAt(std::size_t index) const {
    return index < areaKeys.size() ? GetPositions(areaKeys[index]) : nullptr;
}

const std::vector<eng::Vector2>* OverrideFlags::GetPagePoints(std::size_t page) const {
    const auto found = pagePoints.find(page);
    return found != pagePoints.end() ? &found->second : nullptr;
}

void OverrideFlags::Clear() {
    progress.reset();
    record = nullptr;
    areaPositions.clear();
    linkedEntries.clear();
    areaPoints.clear();
    placeNames.clear();
    areaRecords.clear();
    pageImageIds.clear();
    pagePoints.clear();
    variants.clear();
    further = nullptr;
}

void OverrideFlags::Build() {
    if (record == nullptr)
        return;
    // Column 2 of the entry's record selects the location rows that carry the same number in
    // column 1.
    const std::int32_t locationKey = record->GetInt(2);
    std::vector<const MasterRecord*> locations;
    if (tables_.locations)
        for (const MasterRecord* location : tables_.locations())
            if (location != nullptr && location->GetInt(1) == locationKey)
                locations.push_back(location);

    for (const MasterRecord* location : locations) {
        std::vector<const MasterRecord*> points;
        std::vector<eng::Vector2> positions;
        const std::int32_t first = location->GetInt(3);
        const std::int32_t count = location->GetInt(2);
        // The location names a run of consecutive ids: first 100 and count 3 give 100, 101 and
        // 102, and count 0 gives none.
        for (std::int32_t id = first; id <= first + count - 1; ++id) {
            const MasterRecord* point = tables_.point ? tables_.point(id) : nullptr;
            if (point == nullptr)
                continue;
            // Both lists grow together and skip the same missing ids, so an index means the same
            // point in each.
            points.push_back(point);
            positions.push_back(
                eng::Vector2{static_cast<float>(point->GetInt(3)), static_cast<float>(point->GetInt(4))});
        }
        const std::int32_t key = location->GetInt(4);
        // A key met again is listed once, and the later location's data replaces the earlier data
        // under it.
        AppendOnce(areaKeys, key);
        areaPoints[key] = std::move(points);
        areaPositions[key] = std::move(positions);
        areaRecords[key] = location;
    }

    // The areas the catalogue shows: those the menu asset table's area records name, else its first one.
    const std::map<std::int32_t, const MasterRecord*>& menuAreas = MenuAssetTable::Instance().areaRecords;
    // With area keys 5 and 9 and menu areas for 3 and 9, only 9 is shown. With key 5 alone nothing
    // matches, and the fallback below shows the menu area with the lowest map key.
    for (std::int32_t key : areaKeys)
        for (const auto& [id, area] : menuAreas)
            if (area != nullptr && area->GetInt(1) == key) {
                AppendOnce(shownAreas, key);
                break;
            }
    if (shownAreas.empty() && !menuAreas.empty() && menuAreas.begin()->second != nullptr)
        shownAreas.push_back(menuAreas.begin()->second->GetInt(1));

    // The areas in the order they were found, as the points' map was filled, not in key order.
    bool addedEveryLocation = false;
    for (std::int32_t key : areaKeys)
        for (const MasterRecord* point : areaPoints[key]) {
            // This is the column AddMarkers reads as the group id, so a group marker's id is also
            // the id of its place.
            if (point->GetInt(1) != 0) {
                AddPlaceName(point->GetInt(1));
                continue;
            }
            // The walk below does not depend on the point, so repeating it would add no new name.
            if (addedEveryLocation)
                continue;
            // A point without a place names the place of every location: location -> area -> map -> place.
            addedEveryLocation = true;
            for (const MasterRecord* location : locations) {
                const MasterRecord* area = nullptr;
                for (const auto& [id, candidate] : menuAreas)
                    if (candidate != nullptr && candidate->GetInt(1) == location->GetInt(4)) {
                        area = candidate;
                        break;
                    }
                // A location without a matching area or map record adds no name, and the walk goes
                // on to the next.
                const MasterRecord* map =
                    area != nullptr && tables_.map ? tables_.map(area->GetInt(3)) : nullptr;
                if (map != nullptr)
                    AddPlaceName(map->GetInt(11));
            }
        }
}

}  // namespace game::setup
