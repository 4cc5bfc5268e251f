/*
 * Builds a fixed list of 28 ids in the constructor and answers membership by a linear search; the
 * separate command test compares a record's id and answers false for null.
 */
#include "game/state/party/IdSetTable.h"

#include <algorithm>

#include "game/data/master/MasterRecord.h"

namespace game {

IdSetTable::IdSetTable() : ids_{101, 102} {
    for (std::int32_t id = 104; id <= 121; ++id)
        ids_.push_back(id);
    for (std::int32_t id = 137; id <= 144; ++id)
        ids_.push_back(id);
}

bool IdSetTable::Contains(std::int32_t id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

bool IdSetTable::IsCommand12(const MasterRecord* record) const {
    return record != nullptr && record->GetId() == kCommand12;
}

}  // namespace game
