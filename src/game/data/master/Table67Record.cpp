/*
 * Collects one group's records by scanning the whole loaded table.
 */
#include "game/data/master/Table67Record.h"

#include "engine/core/Errors.h"
#include "game/data/master/MasterData.h"

namespace game {

std::vector<const Table67Record*> Table67Record::ListByGroup(std::int32_t group) {
    const RecordDictionary<Table67Record>* records = MasterData::Instance()->GetAll<Table67Record>();
    // Throws so that a missing table is not mistaken for an empty group.
    if (records == nullptr)
        throw eng::InvalidOperationException(
            "Table67Record::ListByGroup needs table 67, which has not loaded");
    std::vector<const Table67Record*> result;
    for (const Table67Record& record : *records)
        if (record.GetGroup() == group)
            result.push_back(&record);
    return result;
}

}  // namespace game
