#include "game/battle/core/ConditionBehaviour3.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kEscapeVariant = 6;
constexpr int kEscapeCommandColumn = 0;

// The id of the action queue's current action's first command; 0 without an action or a command.
std::int32_t EscapeCommandId() {
    const BattleAction* action = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    return action == nullptr ? 0 : MasterRecord::IntOrZero(action->GetFirstCommand(), kEscapeCommandColumn);
}

}  // namespace

void ConditionBehaviour3::OnStart() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl()) {
        const std::int32_t command = EscapeCommandId();
        const bool variant6 = ConfigManager::GetVariantId() == kEscapeVariant;
        // The busy test reads the count before this behaviour raises it.
        if (!(variant6 && command == kKeepMotionCommand) &&
            ((variant6 && command == kAlwaysRunCommand) || !unit->IsBusy()))
            motion->SetHold(true, kHoldReleaseMotion);
        motion->PushLock(true);
    }
    unit->ChangeBusyCount(true);
}

}  // namespace game
