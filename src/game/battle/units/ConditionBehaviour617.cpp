#include "game/battle/units/ConditionBehaviour617.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour617::OnStart() {
    BattleLoopSeams::ShowMessageText(kWarningText);
    BattleLoopSeams::MenuSetPanelActive(true);
    SetConditionId(kConditionId);
    StartRemovalHold();
}

void ConditionBehaviour617::OnUpdate() {
    BattleUnit* unit = GetUnit();
    if (spent_ || unit == nullptr)
        return;
    BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    const BattleAction* action = queue.GetCurrentAction();
    if (action == nullptr || action->actor != unit)
        return;
    const std::int32_t cost = RecordValueSelector::GetValue(action->GetFirstCommand());
    if (BattleUnitStatus* status = unit->GetParameters();
        status != nullptr && status->GetCurrentMp() >= cost) {
        status->SetCurrentHp(0);
        if (!unit->IsPartyUnit())
            queue.AddReactionsFor(*unit);
    }
    spent_ = true;
    Trigger();
}

}  // namespace game
