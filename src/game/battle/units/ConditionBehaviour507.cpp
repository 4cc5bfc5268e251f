/*
 * Keeps a record of the unit from the start and answers GetValue from it, depending on the command
 * the action queue runs at the moment of the call.
 */
#include "game/battle/units/ConditionBehaviour507.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour507::OnStart() {
    SetConditionId(kConditionId);
    unitRecord_ = GetUnit() != nullptr ? GetUnit()->auxObjectC : nullptr;
}

std::int32_t ConditionBehaviour507::GetValue() const {
    const std::int32_t commandId = BattleManager::Instance().GetActionQueue().GetCurrentCommandId();
    const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(commandId);
    // Asked anew on each call: with 30 in the value column, a kind 4 command gives 30 and a kind 3
    // command gives 0.
    if (MasterRecord::IntOrZero(command, kCommandKindColumn) != kCountedCommandKind)
        return 0;
    return MasterRecord::IntOrZero(unitRecord_, kValueColumn);
}

}  // namespace game
