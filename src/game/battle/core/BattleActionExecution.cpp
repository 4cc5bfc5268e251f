// The action queue's execution machine: taking the next action, its task's phases, the reactions, the costs
// and the wrap-up.
#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleItemRules.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattlePresentationRules.h"
#include "game/battle/core/BattleResultDisplay.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/core/ConditionBehaviour5.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/BattleMessageService.h"
#include "game/data/hooks/BattlePresentationService.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/CommandCheckResult.h"
#include "game/state/owned/CommandChecker.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/DataQuery.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The queue's command walk: the actor's conditions must allow the command (and its source record), and the
// command check service must find it usable.
bool MayUseCommand(BattleAction& action) {
    // GetFirstCommand may answer null, and this walk does not test for it:
    // DropUnusableNormalActions skips actions without an actor, parameters or a first command
    // before it asks here.
    BattleUnitStatus& parameters = action.GetActorParameter();
    const MasterRecord* command = action.GetFirstCommand();
    if (!BattleUtility::CanExecuteCommand(parameters, command, action.sourceRecord))
        return false;
    // The checker is one shared instance that keeps what Setup gave it, so Setup must come right
    // before CheckUsable; otherwise the answer would concern whatever command was set up last.
    CommandChecker& checker = CommandChecker::Instance();
    checker.Setup(action.actor, &parameters, command, action.GetFirstItem());
    return checker.CheckUsable().GetCode() == CommandCheckResult::kUsable;
}

constexpr std::int32_t kVariant6 = 6;
constexpr std::int32_t kReactionKind = 5;
constexpr std::int32_t kKind6 = 6;
constexpr int kIdColumn = 0;
constexpr int kPoolColumn = 2;
constexpr std::int32_t kMarkingCommandKind = 9;
constexpr std::int32_t kEquipmentCommandKind = 4;
// The two command kinds for which ApplyItemUse uses up the item without a success roll.
constexpr std::int32_t kSureUseKindA = 20;
constexpr std::int32_t kSureUseKindB = 609;
constexpr std::int32_t kCoverCommand = 337;
constexpr std::int32_t kCoverCondition = 16;
constexpr int kWeaponKeptColumn = 5;
constexpr std::int32_t kKeptWeaponKind = 11;
constexpr int kWeaponBreakColumn = 13;

// The kind of the action's first command, or -1 when it has none. The kinds it is compared with
// here (4, 9, 20 and 609) are all positive, so an action without a command matches none of them.
std::int32_t CommandKindOf(const BattleAction& action) {
    const MasterRecord* first = action.GetFirstCommand();
    return first == nullptr ? -1 : first->GetInt(BattleActionQueue::kKindColumn);
}

// Runs one of the task's operations; an error is reported and answered false.
template <class Operation>
bool RunTask(BattleActionQueue& queue, const char* message, Operation operation,
             void (BattleActionQueue::*report)(const char*, const std::exception&)) {
    // Only errors derived from std::exception are caught and reported; anything else passes
    // through to the caller. On false the caller moves the machine on by itself: a failed start
    // goes to kResult, a failed result to kEndPhase and a failed end to kWrapUp, so a broken task
    // still reaches the wrap-up.
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        (queue.*report)(message, error);
        return false;
    }
}

// An equipped item used up in battle leaves its slot: the slot takes its empty item from the battle's item
// stock (the item that stands for nothing equipped, when the stock has one), and the stock's first entry of
// the item loses one.
void TakeUsedEquipmentOff(OwnedCharacter& character, std::int32_t slot, std::int32_t itemId) {
    // When the stock has no empty item for this slot and class, the slot keeps what it holds, but
    // the stock's count is lowered all the same. Only the first entry with the id is touched, even
    // if several match.
    BattleCounterTable::ItemList& stock = BattleManager::Instance().GetCounterTable().Items();
    if (std::shared_ptr<OwnedItem> empty = DataQuery::Select3(stock, slot, character.GetClassKind(), false))
        character.SetEquipment(slot, std::move(empty));
    const auto entry =
        std::find_if(stock.begin(), stock.end(), [itemId](const std::shared_ptr<OwnedItem>& item) {
            return item != nullptr && item->GetId() == itemId;
        });
    if (entry != stock.end())
        (*entry)->SetCount((*entry)->GetCount() - 1);
}

}  // namespace

// The usual path of one action is idle, execute, result, end phase, collect reactions, reactions,
// wrap-up and back to idle. An enter handler may itself change the state, as ExecuteNext does when
// it finds nothing to run. Only kWrapUp has an exit handler: AfterActionChecks therefore runs at
// the moment the machine leaves the wrap-up, before the next state's enter can take another
// action.
void BattleActionQueue::BuildStateMachine() {
    stateMachine_ = std::make_unique<StateMachine<int>>();
    stateMachine_->AddState(
        kIdle, [this] { EnterIdle(); }, [this] { UpdateIdle(); });
    stateMachine_->AddState(
        kExecute, [this] { ExecuteNext(); }, [this] { UpdateAction(); });
    stateMachine_->AddState(
        kResult, [this] { EnterResult(); }, [this] { UpdateResult(); });
    stateMachine_->AddState(
        kEndPhase, [this] { EnterEndPhase(); }, [this] { UpdateEndPhase(); });
    stateMachine_->AddState(
        kCollectReactions, [this] { CollectReactions(); }, [this] { ChooseAfterAction(); });
    stateMachine_->AddState(
        kReactions, [this] { EnterReaction(); }, [this] { UpdateReaction(); });
    stateMachine_->AddState(
        kWrapUp, [this] { FinishAction(); }, [this] { UpdateWrapUp(); }, [this] { AfterActionChecks(); });
    // Entered last, once all seven states are registered, because entering idle can lead straight
    // on to kExecute.
    ChangeState(kIdle);
}

// The type name comes from the dynamic type of the error, so a derived exception is named as
// itself and not as std::exception.
void BattleActionQueue::ReportTaskError(const char* message, const std::exception& error) {
    eng::Debug::LogError(std::string(message) + " (command " + std::to_string(GetCurrentCommandId()) +
                         "): " + error.what() + " [" + typeid(error).name() + "]");
}

// --- idle
// ---------------------------------------------------------------------------------------------------

void BattleActionQueue::EnterIdle() {
    // Only a waiting priority action starts at once from here; normal actions wait for the next
    // UpdateIdle. The suspended test matters: ExecuteNext returns to idle while the queue is
    // suspended, and without the test the two enters would call each other without end.
    if (idleHold_ == 0 && !priorityQueue_.empty() && !suspended_)
        ChangeState(kExecute);
}

// Unlike the enter, this does not look at idleHold_. The normal queue counts only while it is
// enabled, whereas a priority action starts either way.
void BattleActionQueue::UpdateIdle() {
    if (suspended_)
        return;
    if (!priorityQueue_.empty() || (normalQueueEnabled_ && !normalQueue_.empty())) {
        currentAction_ = nullptr;
        ChangeState(kExecute);
    }
}

// --- execute
// ------------------------------------------------------------------------------------------------

void BattleActionQueue::DropUnusableNormalActions() {
    // From the last action to the first; an action an earlier cancel already took out is not asked again.
    const std::vector<ActionPtr> walk(normalQueue_.rbegin(), normalQueue_.rend());
    // The walk goes over a copy because CancelActionsOf takes actions out of normalQueue_, which
    // would invalidate iterators into it. The copied pointers also keep a cancelled action alive
    // until the walk ends.
    for (const ActionPtr& action : walk) {
        if (std::find(normalQueue_.begin(), normalQueue_.end(), action) == normalQueue_.end())
            continue;
        const MasterRecord* first = action->GetFirstCommand();
        if (action->actor == nullptr || action->actor->GetParameters() == nullptr || first == nullptr)
            continue;
        if (!MayUseCommand(*action))
            CancelActionsOf(action->actor, false);
    }
}

// Takes one action and starts its task. Priority actions go before normal ones, and the command
// check applies to the normal queue alone. Each early way out returns to idle without a current
// action's task having been started.
void BattleActionQueue::ExecuteNext() {
    if ((priorityQueue_.empty() && normalQueue_.empty()) || suspended_) {
        ChangeState(kIdle);
        return;
    }
    // Purging can empty both queues, so they are tested again below before front() is called.
    PurgeInvalidActions();
    if (!priorityQueue_.empty()) {
        currentAction_ = priorityQueue_.front();
        priorityQueue_.pop_front();
    } else if (normalQueue_.empty()) {
        ChangeState(kIdle);
        return;
    } else {
        if (BattleRules::Current().GetQueueCheckMode() == kCheckCommandsMode) {
            DropUnusableNormalActions();
            if (normalQueue_.empty()) {
                ChangeState(kIdle);
                return;
            }
        }
        currentAction_ = normalQueue_.front();
        normalQueue_.pop_front();
    }
    // The reference stays valid only while currentAction_ holds the action, which is why the
    // branches below that clear currentAction_ return straight after the state change and do not
    // touch it again.
    BattleAction& action = *currentAction_;
    BattleUnit* actor = action.actor;

    if (ConfigManager::GetVariantId() == kVariant6) {
        // The cover command: a party member holding condition 16 steps in for the target, else the command
        // is dropped.
        const MasterRecord* first = action.GetFirstCommand();
        if (first != nullptr && first->GetInt(kIdColumn) == kCoverCommand) {
            BattleUnit* target = action.targets.empty() ? nullptr : action.targets.front();
            const auto holdsCover = [](const BattleUnit* unit) {
                return unit != nullptr && unit->GetParameters() != nullptr &&
                       ConditionRules::HasConditionId(*unit->GetParameters(), kCoverCondition);
            };
            // Three outcomes: a target that holds condition 16 itself is kept; otherwise the first
            // other party unit holding it becomes the target; with no holder the command ends
            // here. In the first two cases the condition is then taken from whichever unit is the
            // target, so one cover uses it up.
            if (!holdsCover(target)) {
                BattleUnit* cover = nullptr;
                for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
                    if (unit != target && holdsCover(unit)) {
                        cover = unit;
                        break;
                    }
                if (cover == nullptr) {
                    // Nobody to cover: the actor stops as the battle stops a unit (its waiting action, its
                    // queued ones and its gauge).
                    if (actor != nullptr)
                        BattleUtility::CancelUnitActions(*actor, 0);
                    currentAction_ = nullptr;
                    ChangeState(kIdle);
                    return;
                }
                action.SetTarget(cover);
                target = cover;
            }
            BattleManager::Instance().GetConditionManager().RemoveConditionIfHeld(*target, kCoverCondition);
        }
    }

    constexpr std::int32_t kFollowingHit = 2;
    constexpr std::int32_t kFinalHit = 3;
    // Later hits of a series (modes 2 and 3) skip ClearTargetSideHoldFlags, so the hold flags set
    // during the earlier hits last until an action of another mode begins. If the task of such a
    // hit turns out to be a message task, the series is given up: the actor's queued actions are
    // cancelled, its gauge is reset and no phase is run.
    if (action.followUpMode == kFollowingHit || action.followUpMode == kFinalHit) {
        task_ = BattleLoopSeams::CreateTask(action);
        if (task_ != nullptr && task_->IsMessageTask()) {
            CancelActionsOf(actor, false);
            if (actor != nullptr)
                BattleManager::Instance()
                    .RequireBattleSystem("BattleActionQueue::ExecuteNext")
                    .ResetGauge(*actor);
            currentAction_ = nullptr;
            ChangeState(kIdle);
            return;
        }
    } else {
        ClearTargetSideHoldFlags();
        task_ = BattleLoopSeams::CreateTask(action);
    }
    // The task is used without a null test in the phase updates, so the machine must not go past
    // this point without one.
    if (task_ == nullptr)
        throw eng::NullReferenceException("BattleActionQueue::ExecuteNext: the task factory gave no task");

    if (action.kind != kReactionKind && actor != nullptr)
        actor->OnActionSelected(action);
    // Comes before the item message is fetched, so the service is asked after the count has
    // changed. The text is only stored here; UpdateWrapUp shows it.
    ApplyItemUse(action);
    if (!action.usedItems->empty())
        messageText_ = ServiceHub::Instance().GetSideHook<BattleMessageService>().ItemMessage(
            actor != nullptr ? actor->GetCharacter() : nullptr, action.usedItems->front().get());
    if (actor != nullptr && actor->IsPartyUnit() && CommandKindOf(action) == kMarkingCommandKind &&
        action.marksCommand && actor->GetCharacter() != nullptr)
        BattleManager::Instance().SetCommandMark(actor->GetCharacter()->GetCharacterId());

    if (BattleUnit::Reactions* reactions = actor == nullptr ? nullptr : actor->GetReactions())
        reactions->OnActionStart(true);
    // SetupPhaseStates follows the item use and the actor's own notices. When it throws, the
    // action goes to kResult and its targets are still recorded below.
    if (!RunTask(
            *this, "The action task failed to start", [this] { task_->SetupPhaseStates(); },
            &BattleActionQueue::ReportTaskError))
        ChangeState(kResult);
    RecordTargetsHit();
    firstFrameDone_ = false;
}

// Clears the flag for the whole side of the first target, not only for the units aimed at. An
// action without targets, or with a null first target, clears nothing.
void BattleActionQueue::ClearTargetSideHoldFlags() {
    const BattleUnit* first = currentAction_->targets.empty() ? nullptr : currentAction_->targets.front();
    if (first == nullptr)
        return;
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : first->IsPartyUnit() ? battle.GetPartyUnits() : battle.GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            unit->GetParameters()->SetHoldFlag(false);
}

void BattleActionQueue::RecordTargetsHit() {
    if (currentAction_ == nullptr)
        return;
    BattleAction& action = *currentAction_;
    if (action.actor != nullptr)
        action.actor->SetRecentTargets(action.targets);
    // The command may be null here; it is passed on to the targets as it is.
    const MasterRecord* first = action.GetFirstCommand();
    for (BattleUnit* target : action.targets) {
        if (target == nullptr) {
            // A hole in the target list is a fault of whoever built the action; the others still learn.
            eng::Debug::LogError("BattleActionQueue::RecordTargetsHit: the action of command " +
                                 std::to_string(GetCurrentCommandId()) + " has a null target");
            continue;
        }
        target->SetRecentHit(action.actor, first);
    }
}

// Uses up the item of an action of kind 0 or 12 that is no sub-action. Only the first used item
// counts.
void BattleActionQueue::ApplyItemUse(BattleAction& action) {
    if ((action.kind != 0 && action.kind != 12) || action.isSubAction)
        return;
    if (action.usedItems->empty() || action.usedItems->front() == nullptr)
        return;
    OwnedItem& item = *action.usedItems->front();
    if (BattleItemRules::IsNonConsumed(item))
        return;
    // The count lowered when the command was chosen comes back first, once.
    if (action.itemReserved) {
        item.SetCount(item.GetCount() + 1);
        action.itemReserved = false;
    }
    const std::int32_t rate = BattleItemRules::SuccessRate(item);
    if (rate < 0)
        return;
    const std::int32_t commandKind = CommandKindOf(action);
    // The || stops early for the two sure kinds, so no random number is drawn for them. For the
    // others a failed roll means that the item is kept and no use is counted.
    const bool succeeded =
        commandKind == kSureUseKindA || commandKind == kSureUseKindB || RandomUtil::Chance(rate, 100);
    if (!succeeded)
        return;
    BattleUnit* actor = action.actor;
    OwnedCharacter* character = actor == nullptr || !actor->IsPartyUnit() ? nullptr : actor->GetCharacter();
    if (item.GetFlag() && ConfigManager::GetVariantId() == kVariant6 && character != nullptr &&
        !character->Equipment().empty()) {
        // An equipped item used as an item: it leaves the slot that holds it.
        for (const auto& [slot, held] : character->Equipment())
            if (held != nullptr && held->GetId() == item.GetId()) {
                TakeUsedEquipmentOff(*character, slot, item.GetId());
                // The loop must end right here: TakeUsedEquipmentOff may have changed the very
                // table it walks.
                break;
            }
    }
    item.SetCount(item.GetCount() - 1);
    BattleManager::Instance().GetCounterTable().CountUse(item.GetId());
}

void BattleActionQueue::UpdateAction() {
    // An open message window holds the action phase where it is: the task is not updated and its
    // time does not run on.
    if (MessageWindowPresenter::Instance().IsOpen())
        return;
    try {
        task_->UpdatePhase1();
        if (task_->IsPhase1Done()) {
            // The enter of kResult can run on into later states when the task fails, so the action
            // is held by its own pointer. FaceTargets then works on the action that was playing,
            // whatever has become of currentAction_.
            const ActionPtr held = currentAction_;
            ChangeState(kResult);
            if (held != nullptr)
                held->FaceTargets();
        }
    } catch (const std::exception& error) {
        ReportTaskError("The action task failed in its action phase", error);
        // An actor a script has taken out of the battle meanwhile (a foe of a formation change) has nothing
        // left to show its result with: its action ends here, where the result phase would wait for it for
        // good.
        ChangeState(ActorHasLeftBattle() ? kWrapUp : kResult);
    }
}

// Compares pointers with the battle's present units. An action without an actor counts as not
// having left, so its failure takes the normal way through kResult.
bool BattleActionQueue::ActorHasLeftBattle() const {
    if (currentAction_ == nullptr || currentAction_->actor == nullptr)
        return false;
    const std::vector<BattleUnit*> units = BattleManager::Instance().GetAllUnits();
    return std::find(units.begin(), units.end(), currentAction_->actor) == units.end();
}

// --- result and end phases
// ----------------------------------------------------------------------------------

void BattleActionQueue::EnterResult() {
    resultWaitTimer_ = 0.0f;
    // Without a caption there is nothing to read, so the timer starts at its goal and UpdateResult
    // waits for the task alone. With a caption it starts at 0 and the full kResultWaitSeconds must
    // pass as well.
    if (currentAction_ == nullptr || !BattlePresentationRules::ShowActionCaption(*currentAction_))
        resultWaitTimer_ = kResultWaitSeconds;
    if (currentAction_ != nullptr) {
        ServiceHub::Instance().GetSideHook<BattlePresentationService>().OnResultPhaseStarted(*currentAction_);
        // The result display takes the main result table, which the task's appliers fill as the phase plays.
        std::shared_ptr<const BattleResultDisplay::ResultMap> results;
        // Only the first effect player's table is shown. Without a task or a first player the
        // display gets a null table and still learns the command id.
        if (task_ != nullptr) {
            const auto players = task_->GetAllEffectPlayers();
            if (!players.empty() && players.front() != nullptr)
                results = players.front()->Results();
        }
        BattleResultDisplay::Instance().Add(GetCurrentCommandId(), std::move(results));
    }
    if (ConfigManager::GetVariantId() == kVariant6)
        MarkVariantBehaviours();
    // BeginPhase2 comes after the display has been given the table and the actor's timed
    // behaviours have been paused, so both are in place when the task starts to show its result.
    if (!RunTask(
            *this, "The action task failed to begin its result", [this] { task_->BeginPhase2(); },
            &BattleActionQueue::ReportTaskError))
        ChangeState(kEndPhase);
}

// Pauses the actor's timed condition behaviours, but only when the action's first command has the
// id in specialCommandId_. Behaviours of other classes fail the cast and are left alone.
void BattleActionQueue::MarkVariantBehaviours() {
    if (currentAction_ == nullptr || currentAction_->actor == nullptr)
        return;
    const MasterRecord* first = currentAction_->GetFirstCommand();
    if (first == nullptr || first->GetInt(kIdColumn) != specialCommandId_)
        return;
    for (const auto& behaviour : currentAction_->actor->GetConditionBehaviours())
        if (auto* timed = dynamic_cast<PausableConditionBehaviour*>(behaviour.get()))
            timed->SetPaused(true);
}

void BattleActionQueue::UpdateResult() {
    try {
        task_->UpdatePhase2();
        resultWaitTimer_ += eng::Time::deltaTime();
        // Both must hold: a task that finishes early still waits for the timer, and a timer that
        // runs out still waits for the task.
        if (task_->IsPhase2Done() && resultWaitTimer_ >= kResultWaitSeconds)
            ChangeState(kEndPhase);
    } catch (const std::exception& error) {
        ReportTaskError("The action task failed in its result phase", error);
        ChangeState(kEndPhase);
    }
}

// A failure at the beginning or during the end phase leads to kWrapUp and so passes over the
// collecting of reactions; only a phase that finishes normally reaches kCollectReactions.
void BattleActionQueue::EnterEndPhase() {
    if (!RunTask(
            *this, "The action task failed to begin its end", [this] { task_->BeginPhase3(); },
            &BattleActionQueue::ReportTaskError))
        ChangeState(kWrapUp);
}

void BattleActionQueue::UpdateEndPhase() {
    try {
        task_->UpdatePhase3();
        if (task_->IsPhase3Done())
            ChangeState(kCollectReactions);
    } catch (const std::exception& error) {
        ReportTaskError("The action task failed in its end phase", error);
        ChangeState(kWrapUp);
    }
}

// --- reactions
// ----------------------------------------------------------------------------------------------

void BattleActionQueue::CollectReactions() {
    if (currentAction_ != nullptr && task_ != nullptr)
        reactionScheduler_.CollectReactions(currentAction_, *task_);
}

// Adds a defeat reaction for one unit outside the usual collecting step. Each effect player's
// results are offered in turn, null for a missing player, and whenever the scheduler accepts one
// it is run at once instead of waiting for kReactions.
void BattleActionQueue::AddReactionsFor(BattleUnit& unit) {
    if (task_ == nullptr)
        return;
    for (const auto& player : task_->GetAllEffectPlayers())
        if (reactionScheduler_.AddDefeatReactionFor(unit, currentAction_,
                                                    player == nullptr ? nullptr : player->Results().get()))
            reactionScheduler_.RunNext();
}

// When the priority queue still holds an action of the same actor, the reactions are left for
// later and the machine goes straight to the wrap-up. Example: with a second hit of the same unit
// queued, the first hit ends in kWrapUp, and reactions get their turn after an action with no such
// follower.
void BattleActionQueue::ChooseAfterAction() {
    const BattleUnit* actor = currentAction_ == nullptr ? nullptr : currentAction_->actor;
    const bool followUpWaits =
        std::any_of(priorityQueue_.begin(), priorityQueue_.end(),
                    [actor](const ActionPtr& action) { return action->actor == actor; });
    ChangeState(followUpWaits ? kWrapUp : kReactions);
}

void BattleActionQueue::EnterReaction() {
    reactionScheduler_.RunNext();
}

void BattleActionQueue::UpdateReaction() {
    // A foe's reaction that still plays keeps the machine waiting (its main query only while it still
    // fights).
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        const BattleUnit::Reactions* reactions = unit == nullptr ? nullptr : unit->GetReactions();
        if (reactions == nullptr)
            continue;
        const bool disabled = unit->GetParameters() != nullptr && unit->GetParameters()->IsDisabled();
        // For a disabled foe only IsOtherwiseBusy counts. A fallen foe whose IsReacting still
        // answers true does not hold up the battle, while one that is otherwise busy does, whether
        // disabled or not.
        if ((reactions->IsReacting() && !disabled) || reactions->IsOtherwiseBusy())
            return;
    }
    ChangeState(reactionScheduler_.HasPending() ? kReactions : kWrapUp);
}

// --- wrap-up
// ------------------------------------------------------------------------------------------------

void BattleActionQueue::FinishAction() {
    // Settles the action (history, cost, equipment) on entering the wrap-up. currentAction_ stays
    // set, since AfterActionChecks still needs it when the state is left.
    firstFrameDone_ = false;
    BattleManager& battle = BattleManager::Instance();
    if (currentAction_ != nullptr) {
        if (BattleUnit::Reactions* reactions =
                currentAction_->actor == nullptr ? nullptr : currentAction_->actor->GetReactions())
            reactions->OnActionEnd(true);
        ActionHistory::Add(currentAction_);
        PayCommandCost();
        ConsumeEquipment();
        if (battle.IsClockFrozen())
            battle.SetClockFrozen(false);
    }
    // With a reaction next in line, the after-action callback, the reset of the reaction counts
    // and the menu refresh are put off. They run in the wrap-up of an action that has no reaction
    // waiting behind it, while cost and equipment have already been settled for this one.
    if (!priorityQueue_.empty() && priorityQueue_.front()->kind == kReactionKind)
        return;
    if (!afterActionCallback_)
        throw eng::NullReferenceException(
            "BattleActionQueue::FinishAction: no after-action callback is installed");
    afterActionCallback_();
    reactionScheduler_.ResetCounts();
    battle.GetConditionManager().AfterActionRefresh();
    // The menu gets the foes twice: first those able to act, then the full list.
    std::vector<BattleUnit*> enemiesIn;
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            enemiesIn.push_back(unit);
    BattleLoopSeams::MenuSetLists(battle.GetPartyUnits(), enemiesIn, battle.GetEnemyUnits());
    BattleLoopSeams::MenuRequestRefresh();
}

void BattleActionQueue::PayCommandCost() {
    if (currentAction_ == nullptr)
        return;
    // An action that used items pays no command cost; its price is the item taken in ApplyItemUse.
    // Sub-actions, chained actions, responses, free actions and those of sub-kind 3 pay nothing
    // either.
    BattleAction& action = *currentAction_;
    if (!action.costPayable || action.actor == nullptr || !action.usedItems->empty() || action.isSubAction ||
        action.chainFlag || action.isResponseAction || action.costFree || action.subKind == 3)
        return;
    const MasterRecord* first = action.GetFirstCommand();
    if (first == nullptr)
        return;
    // The task's own share (a party group's other members pay as well).
    if (task_ != nullptr)
        task_->PayCost();
    // The record-value provider, where the variant installs one, prices the command in place of its int 8.
    const std::int32_t cost = VariantImplSelector::AdjustAbilityCost(action.actor->GetCharacter(),
                                                                     RecordValueSelector::GetValue(first));
    BattleUnitStatus& parameters = action.GetActorParameter();
    const std::int32_t pool = first->GetInt(kPoolColumn);
    if (pool != 0) {
        // Another pool than MP: only a party member's status pays; under the variant's use-count mode from
        // the member's use counts (the charges, one per pool), else from MP.
        auto* member = dynamic_cast<PartyMemberStatus*>(&parameters);
        if (member == nullptr)
            return;
        if (BattleRules::Current().IsUseCountMode()) {
            // A pool outside the charge kinds has no count to pay from.
            if (pool < static_cast<std::int32_t>(kChargeKinds.front()) ||
                pool > static_cast<std::int32_t>(kChargeKinds.back()))
                return;
            const auto kind = static_cast<ChargeKind>(pool);
            // The count stops at 0: with 2 charges and a cost of 3, 2 - 3 gives -1 and 0 is
            // stored. A shortfall does not undo the action, which has already been played.
            member->SetCurrentCharges(kind, std::max(0, member->GetCurrentCharges(kind) - cost));
            return;
        }
    }
    // Reached for pool 0 by any actor, and for another pool by a party member outside the
    // use-count mode. It stops at 0 too: 5 MP against a cost of 8 leaves 0.
    parameters.SetCurrentMp(std::max(0, parameters.GetCurrentMp() - cost));
}

// After a party member's command of kind 4, the weapon of the hand that struck may break. Hand 1
// is read from slot 1, any other value from slot 2; an empty slot, or an item without a kind-two
// detail, ends it here.
void BattleActionQueue::ConsumeEquipment() {
    if (currentAction_ == nullptr)
        return;
    BattleAction& action = *currentAction_;
    BattleUnit* actor = action.actor;
    OwnedCharacter* character = actor == nullptr || !actor->IsPartyUnit() ? nullptr : actor->GetCharacter();
    if (character == nullptr || CommandKindOf(action) != kEquipmentCommandKind)
        return;
    const std::int32_t slot = action.GetAttackHand() == 1 ? 1 : 2;
    const OwnedCharacter::EquipmentTable& equipment = character->Equipment();
    const auto found = equipment.find(slot);
    OwnedItem* item = found == equipment.end() ? nullptr : found->second.get();
    const EquipmentRecord* weapon = item == nullptr ? nullptr : item->GetKindTwoDetail();
    if (weapon == nullptr)
        return;
    // Such a weapon neither breaks nor gives a message, as both lie below.
    if (ConfigManager::GetVariantId() == kVariant6 && weapon->GetInt(kWeaponKeptColumn) == kKeptWeaponKind)
        return;
    // The strict comparison makes the column's value the number to stay under: against a value of
    // 8 a draw of 7 breaks the weapon and a draw of 8 does not.
    if (RandomUtil::Range(100) < weapon->GetInt(kWeaponBreakColumn)) {
        // A copy of the pointer, not a reference into the table: the next call puts another item
        // into the slot, and the weapon must outlive that for its count and id to be read.
        const std::shared_ptr<OwnedItem> broken = found->second;
        TakeUsedEquipmentOff(*character, slot, broken->GetId());
        item = broken.get();
        item->SetCount(item->GetCount() - 1);
        BattleManager::Instance().GetCounterTable().CountUse(item->GetId());
    } else {
        messageText_ = ServiceHub::Instance().GetSideHook<BattleMessageService>().EquipmentMessage(
            character, slot, item);
    }
}

void BattleActionQueue::UpdateWrapUp() {
    // The first update after FinishAction does nothing, so the message and the idle tests below
    // start one frame later.
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        return;
    }
    // The text is sent again on each frame until kMessageSeconds have passed. Then the timer goes
    // back to 0 for the next message, the panel is closed and the text cleared, without which the
    // message would start over.
    if (!messageText_.empty()) {
        messageTimer_ += eng::Time::deltaTime();
        BattleLoopSeams::ShowMessageText(messageText_);
        BattleLoopSeams::MenuSetPanelActive(true);
        if (messageTimer_ < kMessageSeconds)
            return;
        messageTimer_ = 0.0f;
        BattleLoopSeams::MenuSetPanelActive(false);
        messageText_.clear();
    }
    // Leaving for idle is what triggers AfterActionChecks, so a unit still moving, an open window
    // or holdFlag_ delays the outcome check and the callbacks too.
    if (BattleLoopSeams::AllUnitsIdle() && !MessageWindowPresenter::Instance().IsOpen() && !holdFlag_)
        ChangeState(kIdle);
}

// The action's actor must not be null; AfterActionChecks tests it before the call. The deferred
// mark is cleared after the knock-out, so it is carried out once.
void BattleActionQueue::RunDeferredKnockOut(const BattleAction& action) {
    // Only the actor's first behaviour of condition 5 is looked at.
    for (const auto& behaviour : action.actor->GetConditionBehaviours()) {
        if (behaviour == nullptr || behaviour->GetConditionId() != ConditionBehaviour5::kConditionId)
            continue;
        auto* knockOut = dynamic_cast<ConditionBehaviour5*>(behaviour.get());
        if (knockOut != nullptr && knockOut->IsKnockOutDeferred()) {
            knockOut->KnockOut();
            knockOut->SetKnockOutDeferred(false);
        }
        return;
    }
}

void BattleActionQueue::AfterActionChecks() {
    BattleManager& battle = BattleManager::Instance();
    // Its own pointer keeps the action alive after currentAction_ is cleared further down, while
    // the lambda and the callbacks still use it and its actor.
    const ActionPtr action = currentAction_;
    BattleUnit* actor = action == nullptr ? nullptr : action->actor;
    if (action != nullptr && actor != nullptr && action->kind == kKind6)
        RunDeferredKnockOut(*action);
    // A chain strike whose actor went down lets the actor's animation go (its first state flag).
    if (task_ != nullptr && action != nullptr)
        task_->IsActorDisabled();
    if (action != nullptr && actor != nullptr && actor->IsPartyUnit())
        recentPartyAction_ = action;
    if (action != nullptr) {
        BattleRules::Current().OnActionEnded(*action);
        for (BattleUnit* target : action->targets) {
            // Only units of kEitherSide turn. One with facing 1 acted on by the party side wants
            // 0, one with facing 0 acted on by the enemy side wants 1; any other pairing keeps its
            // facing.
            if (target == nullptr || actor == nullptr || target->GetSideKind() != BattleUnit::kEitherSide)
                continue;
            if (target->GetFacing() == 1 && actor->GetSideKind() == BattleUnit::kPartySide)
                target->SetWantedFacing(0);
            else if (target->GetFacing() == 0 && actor->GetSideKind() == BattleUnit::kEnemySide)
                target->SetWantedFacing(1);
        }
    }
    battle.GetEffectRegistry().NotifyActionDone();
    // The outcome is not judged while a reaction or a kind 6 action is next, so these still play
    // before the battle can be decided. Once it is judged, a decided battle empties the queues.
    if (priorityQueue_.empty() ||
        (priorityQueue_.front()->kind != kReactionKind && priorityQueue_.front()->kind != kKind6)) {
        battle.GetOutcomeJudge().Judge();
        ClearQueuesIfDecided();
    }
    PurgeInvalidActions();

    // Tells whether the end of this action is passed on to the rules and the unit-finished
    // callback. Kind 0 always is; kind 4 is with sub-kind 2 but not with sub-kind 3, and with
    // sub-kind 1 only when the task is a message task.
    const auto reports = [this, &action] {
        if (action == nullptr || action->isResponseAction)
            return true;
        const std::int32_t kind = action->kind;
        if (kind != 1 && kind != 4 && kind != 6 && kind != 9 && kind != 10)
            return true;
        const std::int32_t sub = action->subKind;
        return sub == 2 || sub == 12 || sub == 14 || sub == 16 ||
               (sub == 1 && task_ != nullptr && task_->IsMessageTask());
    };
    if (reports()) {
        const bool handled = action != nullptr && BattleRules::Current().HandleActionEnd(*action);
        // Cleared before the callback, which thus finds no current action in the queue. The
        // callback is passed over when HandleActionEnd answers that it has dealt with the end
        // itself.
        currentAction_ = nullptr;
        if (!handled && actor != nullptr && unitFinishedCallback_)
            unitFinishedCallback_(*actor);
    } else {
        currentAction_ = nullptr;
    }
    battle.GetEffectRegistry().Tick();
}

}  // namespace game
