/*
 * Builds a map point from a master record, then fills in what the record refers to only by id: its
 * group's title and members, the points linked to it and its cells. Setup comes before
 * CollectLinks, which adds to the list Setup makes. ClearLists ends the point's use of these lists
 * but frees none of the records or linked points, which it does not own.
 */
#include "game/ui/managers/MapPointData.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordDictionary.h"

namespace game {

namespace {
constexpr int kMemberGroupColumn = 11;

MapLabel LabelOf(std::int32_t place, std::int32_t a, std::int32_t b) {
    return MapLabel{MessageKeys::At(place), a, b};
}
}  // namespace

// cells starts as an empty list and not as none, because AddCells adds only to a list that exists.
MapPointData::MapPointData()
    : labelA(LabelOf(MessageKeys::MapPointLabelA, 0, 0)),
      labelB(LabelOf(MessageKeys::MapPointLabelB, 0, 0)),
      cells(std::vector<MapCell>()) {}

MapPointData::MapPointData(std::int32_t iconCode) : MapPointData() {
    param = iconCode;
}

MapPointData::MapPointData(const MasterRecord& record) : MapPointData() {
    id = record.GetInt(0);
    groupId = record.GetInt(1);
    kind = record.GetInt(2);
    position = eng::Vector2(static_cast<float>(record.GetInt(3)), static_cast<float>(record.GetInt(4)));
    param = record.GetInt(5);
    // Gives the point a member list even when it has no group for Setup to look up.
    members.emplace();
}

void MapPointData::Setup(const std::vector<const MasterRecord*>& candidates,
                         const RecordDictionaryBase& groups, bool flag) {
    if (groupId > 0) {
        const MasterRecord* group = groups.FindRecord(groupId);
        // Throws before anything is changed, so a point with an unknown group keeps its earlier
        // title, lists and flags.
        if (group == nullptr)
            throw eng::KeyNotFoundException("MapPointData: no group record " + std::to_string(groupId) +
                                            " for point " + std::to_string(id));
        title = group->GetString(0);
        if (!members)
            members.emplace();
        for (const MasterRecord* candidate : candidates)
            if (candidate != nullptr && MasterRecord::IntOrZero(candidate, kMemberGroupColumn) == groupId)
                members->push_back(candidate);
        // Replaces any links collected earlier with an empty list.
        links.emplace();
    }
    visible = true;
    flagA = flag;
    flagB = false;
}

void MapPointData::CollectLinks(const std::vector<MapPointData*>& points) {
    if (groupId == 0)
        return;
    // A negative group id has no list from Setup; one is made here so a matching point has somewhere to go.
    if (!links)
        links.emplace();
    // The other point's kind is compared with this point's group id, so a point with group id 4
    // collects the points of kind 4, itself included if it is one of them.
    for (MapPointData* point : points)
        if (point != nullptr && point->kind == groupId)
            links->push_back(point);
}

void MapPointData::AddCells(const std::vector<const MasterRecord*>& records) {
    // After ClearLists the records are ignored; unlike CollectLinks, no new list is made.
    if (!cells)
        return;
    for (const MasterRecord* record : records)
        if (record != nullptr)
            cells->push_back(MapCell{record->GetInt(0), MasterRecord::IntOrZero(record, 2),
                                     MasterRecord::IntOrZero(record, 3), MasterRecord::IntOrZero(record, 4)});
}

void MapPointData::ClearLists() {
    members.reset();
    links.reset();
    cells.reset();
}

void MapPointData::SetLabelA(std::int32_t a, std::int32_t b) {
    labelA = LabelOf(MessageKeys::MapPointLabelA, a, b);
}

void MapPointData::SetLabelB(std::int32_t a, std::int32_t b) {
    labelB = LabelOf(MessageKeys::MapPointLabelB, a, b);
}

// Returns the point itself, so WithLabelA(1, 2).WithLabelB(3, 4) sets both labels in one
// expression.
MapPointData& MapPointData::WithLabelA(std::int32_t a, std::int32_t b) {
    SetLabelA(a, b);
    return *this;
}

MapPointData& MapPointData::WithLabelB(std::int32_t a, std::int32_t b) {
    SetLabelB(a, b);
    return *this;
}

}  // namespace game
