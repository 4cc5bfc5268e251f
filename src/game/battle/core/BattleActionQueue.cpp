/*
 * Holds the battle actions waiting to run in two lines, a normal and a priority one, beside the
 * action now current, and drives them through a state machine that each update advances. Enqueue
 * picks the line from the first command's kind and then from the action's own kind, while the
 * removal methods take actions out again as units become busy, lose conditions or the battle is
 * decided. An action may hold a reserved item, so the paths that drop a single action first give
 * that item back. A map by character id remembers the latest action submitted for a party
 * character, apart from the two lines. After Release the state machine is gone and updating
 * throws, whereas Reset leaves the queue usable and idle.
 */
#include "game/battle/core/BattleActionQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleItemRules.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/BattlePresentationService.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int kBattleActionQueueIdColumn = 0;
constexpr int kScopeColumn = 18;
// The scope whose new targets the behaviours' own routine chooses.
constexpr std::int32_t kBehaviourChosenScope = 16;
// These numbers are matched against different things: 2 and 6 against an action's kind, 356
// against the id of its first command, and 12 against its subKind.
constexpr std::int32_t kReplaceKind = 2;
constexpr std::int32_t kKeptKind = 6;
constexpr std::int32_t kHeadKeepsPriorityCommand = 356;
constexpr std::int32_t kReplacedSubKind = 12;

// Kinds outside this list, such as 0, 4 and 8, wait in the normal line. Kind 2 is also absent, but
// Enqueue handles it as a replacement before asking here.
bool IsPriorityKind(std::int32_t kind) {
    switch (kind) {
        case 1:
        case 3:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}

// Gives -1 for a null unit, an enemy or a party unit without a character; callers treat a negative
// id as having no entry in the pending map.
std::int32_t CharacterIdOf(const BattleUnit* unit) {
    if (unit == nullptr || !unit->IsPartyUnit() || unit->GetCharacter() == nullptr)
        return -1;
    return unit->GetCharacter()->GetCharacterId();
}

bool ActorIsBusy(const BattleAction& action) {
    return action.actor != nullptr && action.actor->IsBusy();
}

// Every target must carry every required condition, so one missing condition on one target is
// enough for true. A null target or one without parameters counts as lacking, while an action with
// no targets at all yields false.
bool TargetsLackRequired(const BattleAction& action) {
    if (action.requiredTargetConditions.empty())
        return false;
    for (const BattleUnit* target : action.targets) {
        const BattleUnitStatus* parameters = target == nullptr ? nullptr : target->GetParameters();
        for (std::int32_t condition : action.requiredTargetConditions)
            if (parameters == nullptr || !ConditionRules::HasConditionId(*parameters, condition))
                return true;
    }
    return false;
}

// Returns copies of the pointers, so a caller can erase from the line while walking the result
// without invalidating its own iteration. The predicate receives the action itself, so the line
// must hold no null entries.
template <class Predicate>
std::vector<BattleActionQueue::ActionPtr> Collect(const std::deque<BattleActionQueue::ActionPtr>& line,
                                                  Predicate predicate) {
    std::vector<BattleActionQueue::ActionPtr> found;
    for (const auto& action : line)
        if (predicate(*action))
            found.push_back(action);
    return found;
}

// Compares pointers, not contents, and does nothing when the action is not in the line, which lets
// callers remove the same action twice.
void EraseOne(std::deque<BattleActionQueue::ActionPtr>& line, const BattleActionQueue::ActionPtr& action) {
    const auto found = std::find(line.begin(), line.end(), action);
    if (found != line.end())
        line.erase(found);
}

}  // namespace

BattleActionQueue::BattleActionQueue() {
    BuildStateMachine();
}

BattleActionQueue::~BattleActionQueue() = default;

// The deferred pointer is cleared before it is used, so its results are applied at most once. It
// is dereferenced only after it matches the current action, which the queue itself holds. This
// happens before the state machine runs, since a step there may move on to another action.
void BattleActionQueue::Update() {
    // Deferred results belong to the action that asked for them: another current action drops them.
    if (BattleAction* deferred = std::exchange(deferredResults_, nullptr);
        deferred != nullptr && deferred == currentAction_.get())
        ActionEffectPlayer::ApplyNow(*deferred);
    Machine().Update();
}

// Everything that needs the state machine goes through here, so Update and IsBusy throw after
// Release instead of following a null pointer.
StateMachine<int>& BattleActionQueue::Machine() const {
    if (stateMachine_ == nullptr)
        throw eng::InvalidOperationException("BattleActionQueue: the queue was released");
    return *stateMachine_;
}

void BattleActionQueue::Release() {
    currentAction_ = nullptr;
    deferredResults_ = nullptr;
    normalQueue_.clear();
    priorityQueue_.clear();
    pendingByCharacter_.clear();
    unitFinishedCallback_ = nullptr;
    stateMachine_.reset();
    auxiliaryList_.clear();
    submittedPartyActions_.clear();
}

// Unlike Release, this keeps the state machine and the unit-finished callback, returns to idle and
// starts with a fresh reaction scheduler.
void BattleActionQueue::Reset() {
    currentAction_ = nullptr;
    deferredResults_ = nullptr;
    normalQueue_.clear();
    priorityQueue_.clear();
    pendingByCharacter_.clear();
    ChangeState(kIdle);
    auxiliaryList_.clear();
    submittedPartyActions_.clear();
    reactionScheduler_ = BattleReactionScheduler();
}

// --- queuing
// ------------------------------------------------------------------------------------------------

void BattleActionQueue::Enqueue(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleActionQueue::Enqueue: the action is null");
    RecordPendingAction(action);
    if (action->commands == nullptr)
        throw eng::NullReferenceException("BattleActionQueue::Enqueue: the action has no command list");
    // The command's kind is tested before the action's own kind. An action of kind 2 whose first
    // command is of the priority kind is therefore appended to the priority line and replaces
    // nothing. An action without a first command is sorted by its own kind alone.
    const MasterRecord* first = action->GetFirstCommand();
    if (first != nullptr && first->GetInt(kKindColumn) == kPriorityKind) {
        priorityQueue_.push_back(std::move(action));
        return;
    }
    // A replacement takes over the slot of the first normal action by the same actor, so the turn
    // order is kept: with A, B, C queued, a new action for B gives A, B', C.
    if (action->kind == kReplaceKind) {
        const auto found =
            std::find_if(normalQueue_.begin(), normalQueue_.end(),
                         [&action](const ActionPtr& queued) { return queued->actor == action->actor; });
        // Nothing to replace: the action is dropped, and so is the item it reserved.
        if (found == normalQueue_.end()) {
            ReturnReservedItem(*action);
            return;
        }
        // The item goes back before the slot is overwritten, because the queue's pointer to the
        // old action is lost with the assignment.
        ReturnReservedItem(**found);
        *found = std::move(action);
        return;
    }
    if (IsPriorityKind(action->kind))
        priorityQueue_.push_back(std::move(action));
    else
        normalQueue_.push_back(std::move(action));
}

void BattleActionQueue::EnqueueAll(const ActionList& actions) {
    for (const ActionPtr& action : actions)
        Enqueue(action);
}

// The swap applies only if the old action's actor is accepted by the battle rules and that action
// has followUpMode 1 and a hitCount of 2. The new action then goes straight into the actor's first
// priority slot with subKind 12, without passing through Enqueue, so it is not recorded as
// pending. This branch returns whether or not such a slot exists; all other cases are queued
// normally.
void BattleActionQueue::ReplaceOrEnqueue(const ActionPtr& oldAction, ActionPtr newAction, bool replace) {
    constexpr std::int32_t kSeriesMode = 1;
    constexpr std::int32_t kSeriesHits = 2;
    if (replace && oldAction != nullptr && BattleRules::Current().AcceptsReplacement(oldAction->actor) &&
        oldAction->followUpMode == kSeriesMode && oldAction->hitCount == kSeriesHits) {
        const auto found =
            std::find_if(priorityQueue_.begin(), priorityQueue_.end(), [&oldAction](const ActionPtr& queued) {
                return queued->actor == oldAction->actor && queued->subKind == kReplacedSubKind;
            });
        if (found != priorityQueue_.end())
            *found = std::move(newAction);
        return;
    }
    Enqueue(std::move(newAction));
}

void BattleActionQueue::RecordPartyAction(const ActionPtr& action) {
    if (action != nullptr && action->actor != nullptr && action->actor->IsPartyUnit())
        submittedPartyActions_.push_back(action);
}

// A later action for the same character overwrites the earlier entry. Removing an action from
// either line leaves the entry in place, so GetPendingAction can return one that is no longer
// queued.
void BattleActionQueue::RecordPendingAction(const ActionPtr& action) {
    const std::int32_t characterId = action == nullptr ? -1 : CharacterIdOf(action->actor);
    if (characterId >= 0)
        pendingByCharacter_[characterId] = action;
}

// --- removal
// ------------------------------------------------------------------------------------------------

void BattleActionQueue::ReturnReservedItem(BattleAction& action) {
    if (!action.itemReserved)
        return;
    // Clearing the flag first makes the return happen once: a count of 3 becomes 4, and a second
    // call for the same action leaves it at 4.
    action.itemReserved = false;
    if (action.usedItems == nullptr || action.usedItems->empty() || action.usedItems->front() == nullptr)
        return;
    OwnedItem& item = *action.usedItems->front();
    item.SetCount(item.GetCount() + 1);
}

// The item is given back even if the action is not found in the normal line, so call this only for
// an action that is really being dropped.
void BattleActionQueue::RemoveQueuedAction(const ActionPtr& action) {
    if (action == nullptr)
        return;
    ReturnReservedItem(*action);
    EraseOne(normalQueue_, action);
}

void BattleActionQueue::RemoveFromPriority(const ActionPtr& action) {
    if (action == nullptr)
        return;
    ReturnReservedItem(*action);
    EraseOne(priorityQueue_, action);
}

// Cancels the unit's first normal action and all of its priority actions, except those of kind 6
// when keepKind6 is set.
void BattleActionQueue::CancelActionsOf(const BattleUnit* unit, bool keepKind6) {
    const auto normal = std::find_if(normalQueue_.begin(), normalQueue_.end(),
                                     [unit](const ActionPtr& action) { return action->actor == unit; });
    if (normal != normalQueue_.end()) {
        BattleCommandFlow::LogCancelled(**normal, "queued");
        // Passes a copy of the pointer, so the argument does not refer to the slot that the
        // removal erases.
        RemoveQueuedAction(ActionPtr(*normal));
    }
    // When the head of the priority line has command 356, no priority action is cancelled,
    // whichever unit the head belongs to. The normal action has already been removed by then.
    if (!priorityQueue_.empty()) {
        const MasterRecord* head = priorityQueue_.front()->GetFirstCommand();
        if (head != nullptr && head->GetInt(kBattleActionQueueIdColumn) == kHeadKeepsPriorityCommand)
            return;
    }
    for (const ActionPtr& action : Collect(priorityQueue_, [unit, keepKind6](const BattleAction& queued) {
             return queued.actor == unit && !(keepKind6 && queued.kind == kKeptKind);
         })) {
        BattleCommandFlow::LogCancelled(*action, "priority");
        RemoveFromPriority(action);
    }
}

// Actions without an actor belong to neither side and stay in both lines; RemoveAllPartyActions
// treats them the same way.
void BattleActionQueue::RemoveEnemyActions() {
    const auto isEnemy = [](const ActionPtr& action) {
        return action->actor != nullptr && !action->actor->IsPartyUnit();
    };
    std::erase_if(normalQueue_, isEnemy);
    std::erase_if(priorityQueue_, isEnemy);
}

void BattleActionQueue::RemoveOtherPriorityActions() {
    std::erase_if(priorityQueue_, [](const ActionPtr& action) { return action->kind != kKeptKind; });
}

// The current action is let go whichever side it belongs to, and the machine returns to idle to
// match. Enemy actions still waiting keep their places.
void BattleActionQueue::RemoveAllPartyActions() {
    currentAction_ = nullptr;
    const auto isParty = [](const ActionPtr& action) {
        return action->actor != nullptr && action->actor->IsPartyUnit();
    };
    std::erase_if(normalQueue_, isParty);
    std::erase_if(priorityQueue_, isParty);
    pendingByCharacter_.clear();
    ChangeState(kIdle);
}

void BattleActionQueue::PurgeInvalidActions() {
    // A busy actor invalidates its action unless the action is of the priority kind or kind 6,
    // which may wait for the actor.
    const auto busyA = [](const BattleAction& action) {
        return ActorIsBusy(action) && action.kind != kPriorityKind && action.kind != kKeptKind;
    };
    std::vector<ActionPtr> normal = Collect(normalQueue_, busyA);
    // An action may be collected here and by the busy test as well. Removing it twice does no
    // harm, since its item flag is already cleared and the second erase finds nothing.
    for (const ActionPtr& action : Collect(normalQueue_, TargetsLackRequired))
        normal.push_back(action);
    for (const ActionPtr& action : normal)
        RemoveQueuedAction(action);

    // The last clause narrows the exemption in busyA: an action of the priority kind is still
    // dropped for a busy actor when its chainFlag is set.
    std::vector<ActionPtr> priority = Collect(priorityQueue_, [&busyA](const BattleAction& action) {
        return busyA(action) || TargetsLackRequired(action) ||
               (action.chainFlag && ActorIsBusy(action) && action.kind == kPriorityKind);
    });
    for (const ActionPtr& action : priority)
        RemoveFromPriority(action);
    // Only removals from the priority line count here: two or more stop a looping task, while one
    // priority removal and five normal ones do not.
    if (priority.size() >= 2)
        StopLoopingTask();
}

// Both lines are emptied once the judge reports a nonzero outcome, or earlier if all the enemies
// are disabled. Enemies without parameters are left out of that test. The current action is not
// dropped; only a looping task is told to stop.
void BattleActionQueue::ClearQueuesIfDecided() {
    BattleManager& battle = BattleManager::Instance();
    ConditionRules::HolderList enemies;
    for (const BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            enemies.push_back(unit->GetParameters());
    if (battle.GetOutcomeJudge().GetOutcome() == 0 && !ConditionRules::AreAllDisabled(enemies))
        return;
    normalQueue_.clear();
    priorityQueue_.clear();
    StopLoopingTask();
}

// The sides are seen from the unit: for an enemy, "same" is the enemy list and "other" the party.
// At most one action in each line is retargeted, the first one the unit owns.
void BattleActionQueue::RetargetActionsOf(BattleUnit* unit) {
    if (unit == nullptr)
        return;
    BattleManager& battle = BattleManager::Instance();
    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    const std::vector<BattleUnit*> enemies = battle.GetEnemyUnits();
    const std::vector<BattleUnit*>& same = unit->IsPartyUnit() ? party : enemies;
    const std::vector<BattleUnit*>& other = unit->IsPartyUnit() ? enemies : party;
    const auto byUnit = [unit](const ActionPtr& action) { return action->actor == unit; };
    if (const auto found = std::find_if(normalQueue_.begin(), normalQueue_.end(), byUnit);
        found != normalQueue_.end())
        RetargetForCondition(*unit, **found, same, other);
    if (const auto found = std::find_if(priorityQueue_.begin(), priorityQueue_.end(), byUnit);
        found != priorityQueue_.end())
        RetargetForCondition(*unit, **found, same, other);
}

// The scope of the first command decides the new targets. Scopes 1 and 5 take one random unit from
// the other side, 2 takes that whole side, 4 and 8 the unit's own whole side, and 9 changes
// nothing. Any other scope chooses among the able units of the unit's own side, and the old
// targets stay if there are none.
void BattleActionQueue::RetargetForCondition(BattleUnit& actor, BattleAction& action,
                                             const std::vector<BattleUnit*>& same,
                                             const std::vector<BattleUnit*>& other) {
    const MasterRecord* first = action.GetFirstCommand();
    if (first == nullptr)
        throw eng::NullReferenceException(
            "BattleActionQueue::RetargetForCondition: the action has no command");
    const std::int32_t scope = first->GetInt(kScopeColumn);
    switch (scope) {
        case 1:
        case 5:
            // Nobody left on the other side: the targets stay.
            if (!other.empty())
                action.targets = {
                    other[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(other.size())))]};
            return;
        case 2:
            // Scope 2 has no check for an empty side, so the target list becomes empty when nobody
            // is there.
            action.targets = other;
            return;
        case 4:
        case 8:
            action.targets = same;
            return;
        case 9:
            return;
        default:
            break;
    }
    const std::vector<BattleUnit*> able = BattleAction::SelectAbleUnits(same);
    if (able.empty())
        return;
    if (scope == kBehaviourChosenScope) {
        action.targets = BattleLoopSeams::Scope16Targets(actor, able);
        return;
    }
    // If the weighted pick returns null, the previous targets are kept.
    if (BattleUnit* chosen = BattleUtility::PickWeighted(able))
        action.targets = {chosen};
}

// --- queries
// ------------------------------------------------------------------------------------------------

bool BattleActionQueue::IsBusy() const {
    return Machine().CurrentKey() != kIdle;
}

// Looks at the actions only, not at the machine's state, so it can differ from IsBusy.
bool BattleActionQueue::IsEmpty() const {
    return currentAction_ == nullptr && normalQueue_.empty() && priorityQueue_.empty();
}

// A queued action counts whatever its kind, but the current one only for kinds 0, 3, 5 and 6. A
// unit whose current action is of kind 7 and who has nothing queued gives false here and true in
// IsUnitActingOrCurrent.
bool BattleActionQueue::IsUnitActing(const BattleUnit* unit) const {
    if (currentAction_ != nullptr && currentAction_->actor == unit) {
        const std::int32_t kind = currentAction_->kind;
        if (kind == 0 || kind == 3 || kind == 5 || kind == 6)
            return true;
    }
    const auto byUnit = [unit](const ActionPtr& action) { return action->actor == unit; };
    return std::any_of(normalQueue_.begin(), normalQueue_.end(), byUnit) ||
           std::any_of(priorityQueue_.begin(), priorityQueue_.end(), byUnit);
}

bool BattleActionQueue::IsUnitActingOrCurrent(const BattleUnit* unit) const {
    return IsUnitActing(unit) || (currentAction_ != nullptr && currentAction_->actor == unit);
}

// With no current action, a null unit counts as the current actor, so the result is true for null
// and false for any real unit.
bool BattleActionQueue::IsCurrentActor(const BattleUnit* unit) const {
    return currentAction_ != nullptr ? currentAction_->actor == unit : unit == nullptr;
}

bool BattleActionQueue::IsUnitInPriorityQueue(const BattleUnit* unit) const {
    return unit != nullptr && std::any_of(priorityQueue_.begin(), priorityQueue_.end(),
                                          [unit](const ActionPtr& action) { return action->actor == unit; });
}

bool BattleActionQueue::HasPriorityKind6Of(const BattleUnit* unit) const {
    return std::any_of(priorityQueue_.begin(), priorityQueue_.end(), [unit](const ActionPtr& action) {
        return action->kind == kKeptKind && action->actor == unit;
    });
}

bool BattleActionQueue::HasPriorityCommandKind(std::int32_t commandKind) const {
    return std::any_of(priorityQueue_.begin(), priorityQueue_.end(), [commandKind](const ActionPtr& action) {
        const MasterRecord* first = action->GetFirstCommand();
        return first != nullptr && first->GetInt(kKindColumn) == commandKind;
    });
}

// Compares the kind column of the first command, as HasPriorityCommandKind does, but over both
// lines. HasPriorityKind6Of and HasPriorityKind11 test the action's own kind instead, so the two
// sorts of number must not be mixed.
bool BattleActionQueue::HasQueuedKind(std::int32_t commandKind) const {
    const auto ofKind = [commandKind](const ActionPtr& action) {
        const MasterRecord* first = action == nullptr ? nullptr : action->GetFirstCommand();
        return first != nullptr && first->GetInt(kKindColumn) == commandKind;
    };
    return std::any_of(normalQueue_.begin(), normalQueue_.end(), ofKind) ||
           std::any_of(priorityQueue_.begin(), priorityQueue_.end(), ofKind);
}

bool BattleActionQueue::HasPriorityKind11() const {
    constexpr std::int32_t kKind11 = 11;
    return std::any_of(priorityQueue_.begin(), priorityQueue_.end(),
                       [](const ActionPtr& action) { return action->kind == kKind11; });
}

BattleAction* BattleActionQueue::GetPendingAction(const BattleUnit* unit) const {
    const std::int32_t characterId = CharacterIdOf(unit);
    if (characterId < 0)
        return nullptr;
    const auto found = pendingByCharacter_.find(characterId);
    return found == pendingByCharacter_.end() ? nullptr : found->second.get();
}

// Zero stands for both no current action and a current action without a first command.
std::int32_t BattleActionQueue::GetCurrentCommandId() const {
    const MasterRecord* first = currentAction_ == nullptr ? nullptr : currentAction_->GetFirstCommand();
    return first == nullptr ? 0 : first->GetInt(kBattleActionQueueIdColumn);
}

std::int32_t BattleActionQueue::GetCurrentTargetCount() const {
    return currentAction_ == nullptr ? 0 : static_cast<std::int32_t>(currentAction_->targets.size());
}

bool BattleActionQueue::IsCurrentGroupTargeted() const {
    if (currentAction_ == nullptr)
        return false;
    const std::int32_t type = currentAction_->targetType;
    return type == 2 || type == 4 || type == 5;
}

// The current action is handed over as a raw pointer and is null when nothing is current.
bool BattleActionQueue::AskPresenter(std::int32_t value) const {
    return ServiceHub::Instance().GetSideHook<BattlePresentationService>().MayProceed(currentAction_.get(),
                                                                                      value);
}

bool BattleActionQueue::MayUnitAct(const BattleUnit* unit) {
    return unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr) &&
           !unit->IsBusy();
}

void BattleActionQueue::CallTaskExtra() {
    if (task_ != nullptr)
        task_->Extra();
}

// Tasks that do not loop are left to run on, so callers may use this without checking what is
// running.
void BattleActionQueue::StopLoopingTask() {
    if (task_ != nullptr && task_->IsLoopingTask())
        task_->StopLooping();
}

}  // namespace game
