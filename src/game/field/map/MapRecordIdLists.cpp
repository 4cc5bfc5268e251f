/*
 * Collects record ids from master data, the current run and the field rules into three lists for
 * one map. Load fills the row sets and extra ids, Refresh rebuilds the lists from those sets, and
 * ApplyExtraIds then adds or removes the extra ids. That order matters, because Refresh empties
 * the lists and would undo an earlier ApplyExtraIds. FillForMode adds to the lists without
 * clearing them.
 */
#include "game/field/map/MapRecordIdLists.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/hooks/MapIdListRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/debug/SharedContext.h"

namespace game {

MapRecordIdLists::MapRecordIdLists() {
    Load();
}

void MapRecordIdLists::Load() {
    for (auto& set : sets_)
        set.clear();
    // Without master data the sets stay empty, yet the extra ids are still read below.
    const RecordDictionary<Table54Record>* rows =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<Table54Record>() : nullptr;
    if (rows != nullptr)
        for (std::size_t k = 0; k < sets_.size(); ++k)
            for (std::int32_t n = 1; n <= kMaxRowsPerSet; ++n) {
                const std::string name = fmt::format("{}{}", kSetPrefixes[k], n);
                const auto found =
                    std::find_if(rows->begin(), rows->end(),
                                 [&name](const Table54Record& row) { return row.GetString(0) == name; });
                // The first gap ends the set: with rows 1, 2 and 4 present, row 4 is never
                // reached.
                if (found == rows->end())
                    break;
                // The sets point at the dictionary's own rows, so those rows must outlive them or
                // Load must run again.
                sets_[k].push_back(&*found);
            }
    extraIds_.clear();
    if (const RunContext* context = SharedContext::GetCurrent())
        extraIds_ = context->extraRecordIds;
}

// Drops zero, negative and repeated ids, and keeps the order of first appearance.
void MapRecordIdLists::AddId(IdList& list, std::int32_t id) {
    if (id > 0 && std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

void MapRecordIdLists::AddSet2(IdList& list, std::int32_t mode) const {
    if (mode != 0 && mode != 2)
        return;
    for (const Table54Record* row : sets_[1])
        if (mode == 0 || row->GetInt(2) == 0)
            AddId(list, row->GetInt(1));
}

void MapRecordIdLists::Refresh(std::int32_t mapId) {
    listA_.clear();
    listB_.clear();
    listC_.clear();
    const LocationRecord* map =
        MasterData::HasInstance() ? MasterData::Instance()->Get<LocationRecord>(mapId) : nullptr;
    if (map != nullptr) {
        // A nonzero int 14 keeps set 1 out of list A, but list C still receives it below.
        if (MasterRecord::IntOrZero(map, 14) == 0)
            for (const Table54Record* row : sets_[0])
                AddId(listA_, row->GetInt(1));
        for (const Table54Record* row : sets_[0])
            AddId(listC_, row->GetInt(1));
        const std::int32_t mode = MasterRecord::IntOrZero(map, 13);
        AddSet2(listA_, mode);
        AddSet2(listB_, mode);
        for (const Table54Record* row : sets_[1])
            AddId(listC_, row->GetInt(1));
    }
    // The third set goes to list C even when the map has no location row, in which case lists A
    // and B get nothing but the rules' ids.
    for (const Table54Record* row : sets_[2])
        AddId(listC_, row->GetInt(1));
    // The game rules' ids for the map are appended as they come, duplicates and all.
    if (const std::optional<IdList> more =
            ServiceHub::Instance().GetSideHook<MapIdListRule>().GetAdditionalIds(mapId))
        for (IdList* list : {&listA_, &listB_, &listC_})
            list->insert(list->end(), more->begin(), more->end());
}

void MapRecordIdLists::ApplyExtraIds() {
    const bool remove = ServiceHub::Instance().GetSideHook<MapIdListRule>().RemovesExtraIds();
    for (IdList* list : {&listA_, &listB_, &listC_})
        for (const std::int32_t id : extraIds_) {
            // Removal takes out every copy of an id, including duplicates the rules appended in
            // Refresh.
            if (remove)
                list->erase(std::remove(list->begin(), list->end(), id), list->end());
            else
                AddId(*list, id);
        }
}

void MapRecordIdLists::FillForMode(std::int32_t mode) {
    AddSet2(listA_, mode);
    AddSet2(listB_, mode);
}

// The row sets go too, so a Refresh after this finds no rows until Load has run again.
void MapRecordIdLists::Clear() {
    for (auto& set : sets_)
        set.clear();
    extraIds_.clear();
    listA_.clear();
    listB_.clear();
    listC_.clear();
}

}  // namespace game
