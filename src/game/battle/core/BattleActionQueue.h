#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleReactionScheduler.h"
#include "game/core/StateMachine.h"
#include "game/state/owned/BattleAction.h"

namespace game {

class BattleTaskBase;
class BattleUnit;

// The battle's action queue: every action decided and not yet carried out, and the one being carried out.
// Actions join the priority line (reactions and the kinds that answer at once) or the normal line; Update
// runs the execution machine once per frame, which takes the next action, plays it through its task's
// action, result and end phases, lets the units react, pays its costs, judges the outcome and returns to
// idle. The queue also keeps what the battle windows ask: whether a unit is about to act, what a party
// member chose. An item an action reserved when it was submitted is given back exactly once when the queue
// drops the action unplayed, and consumed or given back exactly once when it plays. Main thread only.
class BattleActionQueue {
public:
    using ActionPtr = std::shared_ptr<BattleAction>;
    using ActionList = std::vector<ActionPtr>;

    // The command kind (int 4 of the first command) that sends an action to the priority line.
    static constexpr std::int32_t kPriorityKind = 5;
    static constexpr int kKindColumn = 4;

    // Execution states.
    static constexpr int kIdle = 0;
    static constexpr int kExecute = 1;
    static constexpr int kResult = 2;
    static constexpr int kEndPhase = 3;
    static constexpr int kCollectReactions = 4;
    static constexpr int kWrapUp = 5;
    static constexpr int kReactions = 6;
    // The shortest result phase while a caption shows, and how long the action message stays.
    static constexpr float kResultWaitSeconds = 1.0f;
    static constexpr float kMessageSeconds = 1.5f;
    // The rules' queue-check mode that asks each normal action's command before one is taken.
    static constexpr std::int32_t kCheckCommandsMode = 1;

    // The lines empty, the execution machine built and idle.
    BattleActionQueue();
    ~BattleActionQueue();
    BattleActionQueue(const BattleActionQueue&) = delete;
    BattleActionQueue& operator=(const BattleActionQueue&) = delete;

    // One update of the execution machine.
    void Update();
    // The current action and the lines, the pending choices, the auxiliary list and the party's submitted
    // actions dropped; back to idle.
    void Reset();
    // Lets go of everything the queue holds (the current action, both lines, the pending choices, the
    // unit-finished callback, the execution machine, the auxiliary list and the submitted actions). The
    // queue is unusable afterwards: driving or asking its machine is an InvalidOperationException.
    void Release();

    // --- queuing --------------------------------------------------------------------------------------
    // Routes the action: a party actor's choice is remembered; a first command of kind 5 goes to the
    // priority line; else by kind (2 replaces the actor's first normal action, giving its reserved item
    // back; 4, 8, 0, 12 and unknown kinds to the normal line; 1, 3, 5, 6, 7, 9, 10 and 11 to the priority
    // line). A null action is a NullReferenceException naming the operation.
    void Enqueue(ActionPtr action);
    void EnqueueAll(const ActionList& actions);
    void ReplaceOrEnqueue(const ActionPtr& oldAction, ActionPtr newAction, bool replace);
    // A party actor's action joins the submitted list.
    void RecordPartyAction(const ActionPtr& action);
    void RecordPendingAction(const ActionPtr& action);

    // --- removal --------------------------------------------------------------------------------------
    // Both give a reserved item back (once) before the action leaves its line.
    void RemoveQueuedAction(const ActionPtr& action);
    void RemoveFromPriority(const ActionPtr& action);
    // The unit's first normal action, and (unless the priority head's first command is 356) its priority
    // actions, kind 6 spared with keepKind6.
    void CancelActionsOf(const BattleUnit* unit, bool keepKind6);
    void RemoveEnemyActions();
    void RemoveOtherPriorityActions();
    void RemoveAllPartyActions();
    // Drops the actions whose actor is busy (kinds 5 and 6 wait), whose targets lack a required condition,
    // and the priority chains of a busy actor; their items go back.
    void PurgeInvalidActions();
    // Empties both lines (the items stay spent) once the battle is decided or the foes' rule holds.
    void ClearQueuesIfDecided();
    // New targets for the unit's first normal and first priority action, by the first command's scope. Scopes
    // 1 and 5 with nobody on the other side keep the targets.
    void RetargetActionsOf(BattleUnit* unit);
    // New targets for one action of the actor by its first command's scope: one random unit of the other
    // side for scopes 1 and 5 (kept when that side is empty), the whole other side for 2, the whole own side
    // for 4 and 8, nothing changed for 9, else one able unit of the own side picked by weight.
    static void RetargetForCondition(BattleUnit& actor, BattleAction& action,
                                     const std::vector<BattleUnit*>& same,
                                     const std::vector<BattleUnit*>& other);

    // --- queries --------------------------------------------------------------------------------------
    bool IsBusy() const;
    bool IsIdle() const { return !IsBusy(); }
    bool IsEmpty() const;
    bool HasPriorityWork() const { return !priorityQueue_.empty() || currentAction_ != nullptr; }
    bool IsUnitActing(const BattleUnit* unit) const;
    bool IsUnitActingOrCurrent(const BattleUnit* unit) const;
    bool IsCurrentActor(const BattleUnit* unit) const;
    bool IsUnitInPriorityQueue(const BattleUnit* unit) const;
    bool HasPriorityKind6Of(const BattleUnit* unit) const;
    bool HasPriorityCommandKind(std::int32_t commandKind) const;
    bool HasPriorityKind11() const;
    // Whether an action waiting in either line has a first command of the kind (int 4); the executing
    // action does not count.
    bool HasQueuedKind(std::int32_t commandKind) const;
    // A party unit's most recent queued action; null for foes and members without one.
    BattleAction* GetPendingAction(const BattleUnit* unit) const;
    std::int32_t GetCurrentCommandId() const;
    std::int32_t GetCurrentTargetCount() const;
    bool IsCurrentGroupTargeted() const;
    // Whether the battle's presentation service lets the current action proceed with the value (yes while
    // there is no service).
    bool AskPresenter(std::int32_t value) const;
    // Whether the unit may act: not unable to act and not busy.
    static bool MayUnitAct(const BattleUnit* unit);

    // --- accessors ------------------------------------------------------------------------------------
    // Null while no action runs.
    BattleAction* GetCurrentAction() const { return currentAction_.get(); }
    void SetCurrentAction(ActionPtr action) { currentAction_ = std::move(action); }
    const std::deque<ActionPtr>& GetPriorityQueue() const { return priorityQueue_; }
    const std::deque<ActionPtr>& GetNormalQueue() const { return normalQueue_; }
    const ActionList& GetSubmittedPartyActions() const { return submittedPartyActions_; }
    BattleReactionScheduler& GetReactionScheduler() { return reactionScheduler_; }
    // The unit's final reaction to the current action, from each of the task's result tables, each one
    // added played at once.
    void AddReactionsFor(BattleUnit& unit);
    BattleAction* GetRecentPartyAction() const { return recentPartyAction_.get(); }
    // The list other parts keep here: the actions the party's command input chose together.
    const ActionList& GetAuxiliaryList() const { return auxiliaryList_; }
    void SetAuxiliaryList(ActionList actions) { auxiliaryList_ = std::move(actions); }
    // Whether the auxiliary list holds an action.
    bool HasPendingMatch() const { return !auxiliaryList_.empty(); }
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    // The queue's running flag: while it is clear, only the priority line is served.
    void SetNormalQueueEnabled(bool enabled) { normalQueueEnabled_ = enabled; }
    bool IsNormalQueueEnabled() const { return normalQueueEnabled_; }
    // Set while a slot script shows the reaction messages of the current action: the queue waits.
    void SetHoldFlag(bool hold) { holdFlag_ = hold; }
    bool IsHeldByScript() const { return holdFlag_; }
    void SetIdleHold(std::int32_t hold) { idleHold_ = hold; }
    void SetUnitFinishedCallback(std::function<void(BattleUnit&)> callback) {
        unitFinishedCallback_ = std::move(callback);
    }
    void SetAfterActionCallback(std::function<void()> callback) {
        afterActionCallback_ = std::move(callback);
    }
    void SetTimeSystemCallback(std::shared_ptr<void> callback) { timeSystemCallback_ = std::move(callback); }
    BattleTaskBase* GetTask() const { return task_.get(); }
    void CallTaskExtra();
    void SetMessageText(std::string text) { messageText_ = std::move(text); }
    const std::string& GetMessageText() const { return messageText_; }
    void SkipResultWait() { resultWaitTimer_ = kResultWaitSeconds; }
    int GetState() const { return Machine().CurrentKey(); }

    // The current action's results applied later: at the queue's next update, while that action is still the
    // current one, they are built, run and handed over (what an effect's timeline asks for an action whose
    // results the variant's rules defer). Nothing without a current action.
    void ApplyCurrentResultsLater() { deferredResults_ = currentAction_.get(); }
    bool HasDeferredResults() const { return deferredResults_ != nullptr; }

    // --- the execution machine's steps ----------------------------------------------------------------
    // Gives the used item back and rolls its use (kinds 0 and 12 that are not sub-actions).
    void ApplyItemUse(BattleAction& action);
    void PayCommandCost();
    void ConsumeEquipment();

private:
    void BuildStateMachine();
    void ChangeState(int key) { Machine().ChangeState(key); }
    // The execution machine; after Release an InvalidOperationException.
    StateMachine<int>& Machine() const;
    // Gives the action's reserved item back, once.
    static void ReturnReservedItem(BattleAction& action);

    void EnterIdle();
    void UpdateIdle();
    void ExecuteNext();
    // Cancels the actions (CancelActionsOf) of each actor whose queued normal action's first command its
    // conditions now forbid, walking the normal line from its end.
    void DropUnusableNormalActions();
    void UpdateAction();
    // Whether the current action's actor is no longer one of the battle's units (a script took it out).
    bool ActorHasLeftBattle() const;
    void EnterResult();
    // Build variant 6: the special command pauses its actor's timed conditions 10 and 407.
    void MarkVariantBehaviours();
    void UpdateResult();
    void EnterEndPhase();
    void UpdateEndPhase();
    void CollectReactions();
    void ChooseAfterAction();
    void EnterReaction();
    void UpdateReaction();
    void FinishAction();
    void UpdateWrapUp();
    void AfterActionChecks();
    // A kind-6 action that ends lets its actor fall when a knock-out waited for it.
    void RunDeferredKnockOut(const BattleAction& action);
    void ClearTargetSideHoldFlags();
    void RecordTargetsHit();
    void ReportTaskError(const char* message, const std::exception& error);
    void StopLoopingTask();

    bool normalQueueEnabled_ = true;
    ActionPtr currentAction_;
    std::deque<ActionPtr> normalQueue_;
    ActionList auxiliaryList_;
    std::deque<ActionPtr> priorityQueue_;
    std::map<std::int32_t, ActionPtr> pendingByCharacter_;
    ActionList submittedPartyActions_;
    ActionPtr recentPartyAction_;
    std::function<void(BattleUnit&)> unitFinishedCallback_;
    std::shared_ptr<void> timeSystemCallback_;
    std::function<void()> afterActionCallback_;
    std::unique_ptr<BattleTaskBase> task_;
    bool firstFrameDone_ = false;
    float messageTimer_ = 0.0f;
    std::string messageText_;
    bool holdFlag_ = false;
    std::unique_ptr<StateMachine<int>> stateMachine_;
    BattleReactionScheduler reactionScheduler_;
    std::int32_t idleHold_ = 0;
    float resultWaitTimer_ = 0.0f;
    std::int32_t specialCommandId_ = 16;
    bool suspended_ = false;
    // The action whose results wait for the next update (ApplyCurrentResultsLater); null for none.
    BattleAction* deferredResults_ = nullptr;
};

}  // namespace game
