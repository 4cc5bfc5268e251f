#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "game/state/owned/BattleAction.h"

namespace game {

class BattleUnit;

// The battle's action queue: the action it is running, which the formulas read (its weapon hand, its
// special mode, its multiplier, its targets) and flag (an MP-paid critical), and the two waiting lines an
// action joins when it is queued: the priority line for reactions (a first command of kind 5), the normal
// line for everything else. Taking actions off the lines and running them follows with the battle loop.
class BattleActionQueue {
public:
    using ActionPtr = std::shared_ptr<BattleAction>;

    // The command kind (int 4 of the first command) that sends an action to the priority line.
    static constexpr std::int32_t kPriorityKind = 5;
    static constexpr int kKindColumn = 4;

    // Null while no action runs.
    BattleAction* GetCurrentAction() const { return currentAction_.get(); }
    void SetCurrentAction(ActionPtr action) { currentAction_ = std::move(action); }
    // The number of targets of the current action; 0 between actions.
    std::int32_t GetCurrentTargetCount() const;

    // Queues the action at the end of its line; a null action is a NullReferenceException naming the
    // operation.
    void Enqueue(ActionPtr action);
    // Whether the unit acts in an action of the priority line.
    bool IsUnitInPriorityQueue(const BattleUnit* unit) const;
    const std::deque<ActionPtr>& GetPriorityQueue() const { return priorityQueue_; }
    const std::deque<ActionPtr>& GetNormalQueue() const { return normalQueue_; }
    // Takes the unit's actions off both lines; with keepKind6 its kind-6 actions stay in the priority line.
    void CancelActionsOf(const BattleUnit* unit, bool keepKind6);

    // The list other parts keep here: the actions the party's command input chose together.
    const std::vector<ActionPtr>& GetAuxiliaryList() const { return auxiliaryList_; }
    void SetAuxiliaryList(std::vector<ActionPtr> actions) { auxiliaryList_ = std::move(actions); }
    // Whether the auxiliary list holds an action.
    bool HasPendingMatch() const { return !auxiliaryList_.empty(); }

private:
    ActionPtr currentAction_;
    std::deque<ActionPtr> priorityQueue_;
    std::deque<ActionPtr> normalQueue_;
    std::vector<ActionPtr> auxiliaryList_;
};

}  // namespace game
