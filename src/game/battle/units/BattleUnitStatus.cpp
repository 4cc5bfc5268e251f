/*
 * Copies the record's int 37 into the status; keyed values stay untouched.
 */
#include "game/battle/units/BattleUnitStatus.h"

#include "game/data/master/MasterRecord.h"

namespace game {

void BattleUnitStatus::InitFromMaster(const MasterRecord& record) {
    masterFlag37_ = record.GetInt37();
}

}  // namespace game
