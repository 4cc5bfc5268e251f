#pragma once

#include <cstdint>
#include <functional>

namespace game {

class BattleConditionManager;
class BattleUnit;

// Re-applies a unit's conditions as a deferred step of the battle's condition code: the manager's condition
// effect table handed to the unit view's effect set (BattleConditionManager::BindEffectTable), its per-unit
// update, the conditions the rules require that the unit lacks appended, then one ConditionBehaviourStep per
// record of the unit's condition list handed to the step queue (with the value 0), in list order. A missing
// unit or manager is a NullReferenceException. Main thread only.
class ConditionReapplyStep {
public:
    using StepQueue = std::function<void(std::function<void()>, std::int32_t)>;

    ConditionReapplyStep(BattleUnit* unit, BattleConditionManager* manager, StepQueue queue)
        : unit_(unit), manager_(manager), queue_(std::move(queue)) {}

    void Run() const;
    BattleUnit* GetUnit() const { return unit_; }
    BattleConditionManager* GetManager() const { return manager_; }

private:
    BattleUnit* unit_;
    BattleConditionManager* manager_;
    StepQueue queue_;
};

}  // namespace game
