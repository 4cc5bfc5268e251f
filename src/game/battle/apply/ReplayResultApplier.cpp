#include "game/battle/apply/ReplayResultApplier.h"

#include <memory>
#include <utility>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

bool IsReplayPartyActor(const BattleAction* action) {
    return action != nullptr && dynamic_cast<const PartyBattleUnit*>(action->actor) != nullptr;
}

}  // namespace

void ReplayResultApplier::QueueReplay() {
    BattleAction& action = RequireAction("ReplayResultApplier::QueueReplay");
    action.replayStarted = true;
    if (!IsReplayPartyActor(&action))
        return;
    std::shared_ptr<BattleAction> logged;
    const auto entries = ActionHistory::Entries();
    for (auto it = entries->rbegin(); it != entries->rend(); ++it)
        if (IsReplayPartyActor(it->action.get())) {
            logged = it->action;
            break;
        }
    // An action that replayed in its turn is not replayed: its replay would replay the action before it,
    // and so on without end, each replay a priority action that keeps every other unit from acting.
    if (logged == nullptr || logged->replayStarted)
        return;
    BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    if (!logged->commands->empty()) {
        const MasterRecord* command = logged->GetFirstCommand();
        const std::int32_t category = command == nullptr ? 0 : command->GetInt(kCategoryColumn);
        if (category == kRefusedCategory) {
            action.replayRefused = true;
            return;
        }
        // The logged action keeps its own targets: the history is read again by later replays, the repeat
        // expansion and the sprite flights.
        BattleAction::UnitList targets = logged->targets;
        if (category == kSelfCategoryA || category == kSelfCategoryB) {
            if (targets.empty())
                targets.push_back(action.actor);
            else
                targets.front() = action.actor;
            if (category == kSelfCategoryA)
                if (BattleUnit::MotionControl* motion = action.actor->GetMotionControl())
                    motion->SetKind(kReplayMotionKind);
        }
        queue.Enqueue(std::make_shared<BattleAction>(action.actor, targets, logged->sourceRecord,
                                                     logged->commands.get(), kReplayKind, 0, 0, 0, 1, false));
        return;
    }
    if (!logged->usedItems->empty())
        queue.Enqueue(BattleAction::InitFromItem(action.actor, logged->targets, logged->sourceRecord,
                                                 logged->usedItems.get(), kReplayKind, 0, 0, false));
}

}  // namespace game
