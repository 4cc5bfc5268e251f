/*
 * Ties a condition behaviour to its unit and record; without a bound unit of its own, the unit
 * itself is the bound one.
 */
#include "game/battle/units/IdBehaviourBase.h"

#include "game/data/master/MasterRecord.h"

namespace game {

void IdBehaviourBase::Init(BattleUnit* unit, const MasterRecord* conditionRecord, BattleUnit* boundUnit) {
    constexpr int kConditionIdColumn = 1;
    unit_ = unit;
    boundUnit_ = boundUnit != nullptr ? boundUnit : unit;
    conditionRecord_ = conditionRecord;
    // A null record leaves the id as it was.
    if (conditionRecord != nullptr)
        conditionId_ = conditionRecord->GetInt(kConditionIdColumn);
}

}  // namespace game
