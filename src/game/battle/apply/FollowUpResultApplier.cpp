/*
 * Turns the applier's three parameters into new actions on the battle's action queue, which are
 * enqueued here but not carried out here.
 */
#include "game/battle/apply/FollowUpResultApplier.h"

#include <memory>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void FollowUpResultApplier::QueueFollowUps() {
    BattleAction& action = RequireAction("FollowUpResultApplier::QueueFollowUps");
    // An unusable value does not end the loop: with the values 10, 0 and 12, and records for both
    // ids, commands 10 and 12 are queued in that order.
    for (int index = 0; index < 3; ++index) {
        const std::int32_t commandId = GetValue(index);
        if (commandId <= 0)
            continue;
        const MasterRecord* command = RecordLookup::Find<AbilityRecord>(commandId);
        if (command == nullptr)
            continue;
        const BattleAction::CommandList commands{command};
        BattleManager::Instance().GetActionQueue().Enqueue(std::make_shared<BattleAction>(
            action.actor, action.targets, nullptr, &commands, kFollowUpKind, 0, 0, 0, 1, false));
    }
}

}  // namespace game
