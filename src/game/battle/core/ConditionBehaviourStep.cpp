/*
 * Makes one queued condition's behaviour: the step holds borrowed pointers and reads the unit and
 * manager through its scope only when it runs, so the record and the scope must outlive the queue
 * entry.
 */
#include "game/battle/core/ConditionBehaviourStep.h"

#include "engine/core/Errors.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/ConditionReapplyStep.h"
#include "game/data/master/ConditionRecord.h"

namespace game {

void ConditionBehaviourStep::Run() const {
    if (record_ == nullptr || scope_ == nullptr || scope_->GetManager() == nullptr ||
        scope_->GetUnit() == nullptr)
        throw eng::NullReferenceException(
            "ConditionBehaviourStep: a missing record, scope or condition manager");
    scope_->GetManager()->CreateBehaviour(*scope_->GetUnit(), record_->GetId());
}

}  // namespace game
