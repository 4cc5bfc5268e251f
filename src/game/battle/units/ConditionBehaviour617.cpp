/*
 * Lets a warned unit fall at its own next action when it can pay that action's MP cost. The start
 * shows the warning and begins the removal hold; from then on each update looks at the action the
 * queue is running and returns until the actor is this unit. That one action settles the matter:
 * the HP go to zero or stay as they are, and in both cases spent_ is set and Trigger is called.
 */
#include "game/battle/units/ConditionBehaviour617.h"

#include <fmt/format.h>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour617::OnStart() {
    BattleLoopSeams::ShowMessageText(kWarningText);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the message line shows \"{}\"", kWarningText));
    BattleLoopSeams::MenuSetPanelActive(true);
    SetConditionId(kConditionId);
    StartRemovalHold();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} falls at its next action if it has the MP for it",
                                      BattleCommandFlow::DescribeUnit(GetUnit())));
}

void ConditionBehaviour617::OnUpdate() {
    BattleUnit* unit = GetUnit();
    if (spent_ || unit == nullptr)
        return;
    BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    const BattleAction* action = queue.GetCurrentAction();
    if (action == nullptr || action->actor != unit)
        return;
    // The cost comes from the action's first command alone, and having exactly that much is
    // enough: with a cost of 12, a unit at 12 MP falls and one at 11 stands. A unit without
    // parameters takes the branch that stands.
    const std::int32_t cost = RecordValueSelector::GetValue(action->GetFirstCommand());
    if (BattleUnitStatus* status = unit->GetParameters();
        status != nullptr && status->GetCurrentMp() >= cost) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Battle: {} acts with the MP its action costs ({}) and falls",
                                          BattleCommandFlow::DescribeUnit(unit), cost));
        status->SetCurrentHp(0);
        if (!unit->IsPartyUnit())
            queue.AddReactionsFor(*unit);
    } else {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Battle: {} acts without the MP its action costs ({}) and stands",
                                          BattleCommandFlow::DescribeUnit(unit), cost));
    }
    spent_ = true;
    Trigger();
}

}  // namespace game
