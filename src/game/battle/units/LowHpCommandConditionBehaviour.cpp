#include "game/battle/units/LowHpCommandConditionBehaviour.h"

#include <memory>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void LowHpCommandConditionBehaviour::OnUpdate() {
    if (queued_ || GetUnit() == nullptr)
        return;
    BattleUnitStatus* status = GetUnit()->GetParameters();
    if (status == nullptr || !BattleUtility::HasCondition(status->Conditions(), kTriggerConditionId))
        return;
    queued_ = true;
    // A battle action's command list holds the records its tasks perform, the ability table's (as every
    // foe's command and the tasks' own substitutes do); a command-table record there has none of the
    // columns its task reads. A missing record stays a null entry of the list.
    const BattleAction::CommandList commands{RecordLookup::Find<AbilityRecord>(commandId_)};
    auto action = std::make_shared<BattleAction>(GetUnit(), BattleAction::UnitList{GetUnit()}, nullptr,
                                                 &commands, 1, 0, 0, 0, 0, true);
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(action));
}

}  // namespace game
