#pragma once

namespace game {

class ConditionRecord;
class ConditionReapplyStep;

// The deferred making of one condition's behaviour for the unit of the re-apply step that queued it
// (BattleConditionManager::CreateBehaviour with the record's id). A missing record, scope or manager is a
// NullReferenceException.
class ConditionBehaviourStep {
public:
    ConditionBehaviourStep(const ConditionRecord* record, const ConditionReapplyStep* scope)
        : record_(record), scope_(scope) {}
    void Run() const;

private:
    const ConditionRecord* record_;
    const ConditionReapplyStep* scope_;
};

}  // namespace game
