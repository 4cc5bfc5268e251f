/*
 * Completes the unit's own condition list first and then queues one behaviour step per record, so
 * a newly required condition gets its behaviour in the same pass.
 */
#include "game/battle/core/ConditionReapplyStep.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/ConditionBehaviourStep.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionReapplyStep::Run() const {
    if (unit_ == nullptr || manager_ == nullptr || unit_->GetParameters() == nullptr)
        throw eng::NullReferenceException(
            "ConditionReapplyStep: a missing unit, parameters or condition manager");
    manager_->BindEffectTable(*unit_);
    manager_->UpdateUnit(unit_);
    BattleUtility::ConditionList table;
    for (const auto& [id, record] : manager_->GetConditionTable())
        table.push_back(record);
    auto& conditions = unit_->GetParameters()->Conditions();
    // Records are matched by pointer, and the list is searched again after each append, so a
    // record required twice is added once.
    for (const ConditionRecord* required : BattleUtility::GetRequiredConditions(*unit_, table))
        if (std::find(conditions.begin(), conditions.end(), required) == conditions.end())
            conditions.push_back(required);
    // The steps hold this scope: the queue runs them while the step that made them is alive.
    for (const ConditionRecord* record : std::vector<const ConditionRecord*>(conditions)) {
        // The loop walks a copy of the list, so a queue that runs a step at once may let it change
        // the unit's conditions without breaking the iteration.
        const auto step = std::make_shared<ConditionBehaviourStep>(record, this);
        if (queue_)
            queue_([step] { step->Run(); }, 0);
    }
}

}  // namespace game
