/*
 * Reads a unit's name key and whether it is gone, with a fixed answer where data is absent.
 */
#include "game/battle/windows/UnitDisplay.h"

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

std::string UnitDisplay::GetDisplayName(const BattleUnit* unit) {
    const MasterRecord* record = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    // The column count is checked before string 0 is read.
    return record != nullptr && record->StringColumnCount() > 0 ? record->GetString0() : std::string();
}

bool UnitDisplay::IsUnitGone(const BattleUnit* unit) {
    if (unit == nullptr)
        return false;
    if (unit->IsRemoved())
        return true;
    const BattleUnitStatus* status = unit->GetParameters();
    // A unit that is not removed and has no status counts as still present.
    return status != nullptr && ConditionRules::IsOutOfAction(*status);
}

}  // namespace game
