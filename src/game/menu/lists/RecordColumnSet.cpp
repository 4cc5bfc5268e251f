/*
 * Copies four integer columns out of a master record and keeps no pointer to it; a null record
 * throws before any field changes.
 */
#include "game/menu/lists/RecordColumnSet.h"

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

void RecordColumnSet::LoadFromRecord(const MasterRecord* record) {
    if (record == nullptr)
        throw eng::NullReferenceException("RecordColumnSet: no record to load the columns from");
    id = record->GetInt00();
    column2 = record->GetInt02();
    column3 = record->GetInt03();
    column4 = record->GetInt04();
}

}  // namespace game
