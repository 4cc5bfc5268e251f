#include "game/battle/core/BattleSystemBase.h"

#include <utility>

#include "engine/core/Errors.h"

namespace game {

void BattleSystemBase::SubmitAction(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleSystemBase::SubmitAction: the action is null");
    waiting_.push_back(std::move(action));
}

std::vector<BattleSystemBase::ActionPtr> BattleSystemBase::CollectReadyActions() {
    return std::exchange(waiting_, {});
}

void BattleSystemBase::Reset() {
    waiting_.clear();
}

}  // namespace game
