#include "game/battle/core/BattleActionQueue.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

std::int32_t BattleActionQueue::GetCurrentTargetCount() const {
    return currentAction_ == nullptr ? 0 : static_cast<std::int32_t>(currentAction_->targets.size());
}

void BattleActionQueue::Enqueue(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleActionQueue::Enqueue: the action is null");
    const MasterRecord* first = action->GetFirstCommand();
    if (first != nullptr && first->GetInt(kKindColumn) == kPriorityKind)
        priorityQueue_.push_back(std::move(action));
    else
        normalQueue_.push_back(std::move(action));
}

bool BattleActionQueue::IsUnitInPriorityQueue(const BattleUnit* unit) const {
    return unit != nullptr && std::any_of(priorityQueue_.begin(), priorityQueue_.end(),
                                          [unit](const ActionPtr& action) { return action->actor == unit; });
}

void BattleActionQueue::CancelActionsOf(const BattleUnit* unit, bool keepKind6) {
    constexpr std::int32_t kKeptKind = 6;
    std::erase_if(priorityQueue_, [unit, keepKind6](const ActionPtr& action) {
        return action->actor == unit && !(keepKind6 && action->kind == kKeptKind);
    });
    std::erase_if(normalQueue_, [unit](const ActionPtr& action) { return action->actor == unit; });
}

}  // namespace game
