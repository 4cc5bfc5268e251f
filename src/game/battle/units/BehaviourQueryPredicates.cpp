/*
 * Tests single records by id, column value or cost, keeping no state. The id set tests and the
 * cost test accept a missing record, while the others throw for one.
 */
#include "game/battle/units/BehaviourQueryPredicates.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// Neither fixed set holds 0, so a null entry fails InFixedSetA and passes NotInFixedSetB.
std::int32_t EntryId(const MasterRecord* entry) {
    return entry == nullptr ? 0 : entry->GetId();
}

// The predicate's name goes into the message, so the exception tells which test met the null
// record.
const MasterRecord& RequireRecord(const MasterRecord* record, const char* predicate) {
    if (record == nullptr)
        throw eng::NullReferenceException(std::string(predicate) + ": no record");
    return *record;
}

}  // namespace

bool RecordIdPredicates::InFixedSetA(const MasterRecord* entry) {
    return std::find(kFixedSetA.begin(), kFixedSetA.end(), EntryId(entry)) != kFixedSetA.end();
}

// True means the entry may stay: 9411 gives false, 9401 gives true.
bool RecordIdPredicates::NotInFixedSetB(const MasterRecord* entry) {
    return std::find(kFixedSetB.begin(), kFixedSetB.end(), EntryId(entry)) == kFixedSetB.end();
}

bool RecordIdPredicates::IsIdOne(const MasterRecord* record) {
    return RequireRecord(record, "RecordIdPredicates::IsIdOne").GetId() == 1;
}

bool RecordIdPredicates::IsAffordable(const MasterRecord* entry, const BattleUnit* unit) {
    const std::int32_t cost = entry == nullptr ? 0 : RecordValueSelector::GetValue(entry);
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        return cost <= 0;
    // An exact match is enough: a cost of 30 passes with 30 MP and fails with 29.
    return parameters->GetCurrentMp() >= cost;
}

bool ConditionKindPredicates::IsColumn7Kind19(const MasterRecord* record) {
    return RequireRecord(record, "ConditionKindPredicates::IsColumn7Kind19").GetInt(7) == 19;
}

bool ConditionKindPredicates::IsColumn4Kind38(const RecordPair& pair) {
    return RequireRecord(pair.first, "ConditionKindPredicates::IsColumn4Kind38").GetInt(4) == 38;
}

}  // namespace game
