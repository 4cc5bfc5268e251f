/*
 * Takes a chosen action from submission to the moment it is handed back for playing. Submitting
 * expands repeats and schedules each result, which either reorders the ready queue at once or
 * joins the waiting list with a delay. The tick lowers the delays, and collecting moves ripe
 * entries to the ready list, where the enemy limit trims them before the caller gets a copy.
 * Cancelling and retargeting work on the waiting list in between, and the held command feeds new
 * actions into the same path.
 */
#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/time/RepeatCommandExpansion.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

constexpr int kBattleTimeSystemWaitingKindColumn = 4;
constexpr int kEffectGroupColumn = 29;
constexpr std::int32_t kBattleTimeSystemWaitingVariant6 = 6;
constexpr std::int32_t kActorTurnTrigger = 1;
constexpr std::int32_t kHeldCommandKind = 6;
constexpr std::int32_t kSelfKeepCommand = 83;
constexpr std::int32_t kRepeatCommand = 17;
constexpr std::int32_t kKeepsReadyCondition = 506;
constexpr std::int32_t kMotionKeepingCondition = 616;
constexpr std::int32_t kSpecialActionKind = 5;
constexpr std::int32_t kExtraAllowanceKind = 8;
constexpr std::int32_t kChainedFollowUp = 13;
constexpr std::int32_t kBattleTimeSystemWaitingStandingKind = 4;

// Null counts as no queue control, so a command list may hold null entries, as TickHeldCommand can
// make one.
bool IsQueueControl(const MasterRecord* command) {
    if (command == nullptr)
        return false;
    const std::int32_t kind = command->GetInt(kBattleTimeSystemWaitingKindColumn);
    return kind == ReadyUnitQueue::kCycleForward || kind == ReadyUnitQueue::kCycleBackward ||
           kind == ReadyUnitQueue::kBringToFront;
}

bool HasCommandId(const BattleAction& action, std::int32_t id) {
    return std::any_of(action.commands->begin(), action.commands->end(), [id](const MasterRecord* command) {
        return command != nullptr && command->GetId() == id;
    });
}

// The actor test keeps a null first target from matching a null actor.
bool IsFirstTarget(const BattleAction& action) {
    return !action.targets.empty() && action.targets.front() == action.actor && action.actor != nullptr;
}

}  // namespace

// An ordinary action comes back as a list of one. The list can also be empty, and then the callers
// schedule nothing.
std::vector<BattleTimeSystem::ActionPtr> BattleTimeSystem::ExpandRepeat(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleTimeSystem::OnActionChosen: the action is null");
    if (!RepeatCommandExpansion::IsRepeatCommand(*action))
        return {std::move(action)};
    return RepeatCommandExpansion::BuildRepeatActions(action->actor);
}

void BattleTimeSystem::SubmitAction(ActionPtr action) {
    for (ActionPtr& chosen : ExpandRepeat(std::move(action)))
        ScheduleAction(std::move(chosen));
}

void BattleTimeSystem::ScheduleAction(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleTimeSystem::ScheduleAction: the action is null");
    BattleManager& battle = BattleManager::Instance();
    // The whole list is searched, so a queue control counts even when it is not the first command.
    const auto queueControl =
        std::find_if(action->commands->begin(), action->commands->end(), IsQueueControl);
    if (queueControl != action->commands->end()) {
        if (action->actor != nullptr && TimeStopsFor(*action->actor, true))
            return;
        queueInputCode_ = (*queueControl)->GetInt(kBattleTimeSystemWaitingKindColumn);
        // Cleared first, so a target left from an earlier input can't reach a command that takes
        // none.
        queueInputUnit_ = nullptr;
        if (queueInputCode_ == ReadyUnitQueue::kBringToFront && !action->targets.empty())
            queueInputUnit_ = action->targets.front();
        ApplyQueueInput();
        // A queue control ends here: it gets no delay, is not recorded and leaves the actor's
        // motion and ready state alone.
        return;
    }
    // The delay is fixed now, from the battle state at this moment; afterwards it only counts
    // down. The list shares the action, which is still used below.
    waitingActions_.push_back({action, GetActionDelay(*action)});

    bool ready = true;
    const MasterRecord* first = action->GetFirstCommand();
    // In variant 6, a first command of group 557 or 710 starts the actor's motion only if its id
    // is 255; other commands leave the flag true.
    if (ConfigManager::GetVariantId() == kBattleTimeSystemWaitingVariant6 && first != nullptr &&
        (first->GetInt(kEffectGroupColumn) == 557 || first->GetInt(kEffectGroupColumn) == 710))
        ready = first->GetId() == 255;
    RecordCharacterAction(*action);

    BattleUnit* actor = action->actor;
    // Four cases keep the actor ready: command 83 aimed first at itself, command 83 leading an
    // action in the auxiliary list whoever its actor is, condition 506, or command 17 aimed first
    // at itself when the party has just used 83.
    const bool staysReady = (IsFirstTarget(*action) && HasCommandId(*action, kSelfKeepCommand)) ||
                            std::any_of(battle.GetActionQueue().GetAuxiliaryList().begin(),
                                        battle.GetActionQueue().GetAuxiliaryList().end(),
                                        [](const ActionPtr& queued) {
                                            const MasterRecord* command =
                                                queued == nullptr ? nullptr : queued->GetFirstCommand();
                                            return command != nullptr && command->GetId() == kSelfKeepCommand;
                                        }) ||
                            BattleUtility::UnitHasConditionMatching(actor, kKeepsReadyCondition) ||
                            (IsFirstTarget(*action) && HasCommandId(*action, kRepeatCommand) &&
                             WasRecentPartyCommand(kSelfKeepCommand));
    // A hit counter of 2 or more overrides all four cases. An actor that stays ready also skips
    // the trigger, not just the removal from the queue.
    if (actor != nullptr && (!staysReady || actor->GetHitCounter() >= 2)) {
        battle.GetConditionManager().FireTrigger(*actor, kActorTurnTrigger);
        if (actor->IsPartyUnit())
            readyQueue_.Remove(actor);
    }
    PrepareActorMotion(*action, ready);
}

// The motion kind is set in either case; the flag holds back only the motion value.
void BattleTimeSystem::PrepareActorMotion(BattleAction& action, bool ready) {
    SetActorMotionKind(action);
    if (!ready || action.actor == nullptr)
        return;
    if (BattleUnit::MotionControl* motion = action.actor->GetMotionControl())
        motion->TrySetMotionValue(1, false);
}

void BattleTimeSystem::TickWaitingActions() {
    const float speed = BattleManager::Instance().GetSpeedFactor();
    // Outside variant 6 delays run down twice as fast: a frame of 0.02 seconds at battle speed 1.5
    // takes off 0.06 instead of 0.03.
    const float step = ConfigManager::GetVariantId() == kBattleTimeSystemWaitingVariant6
                           ? eng::Time::deltaTime() * speed
                           : 2.0f * speed * eng::Time::deltaTime();
    for (WaitingAction& entry : waitingActions_)
        entry.delay -= step;
}

std::vector<BattleSystemBase::ActionPtr> BattleTimeSystem::CollectReadyActions() {
    // This early way out skips AfterCollect and leaves readyActions_ as the last collection filled
    // it, so GetReadyActions may still show those actions.
    if (waitingActions_.empty())
        return {};
    readyActions_.clear();
    // The loop walks a copy because it erases from the list itself, which would invalidate the
    // iterators.
    const std::vector<WaitingAction> snapshot = waitingActions_;
    for (const WaitingAction& entry : snapshot) {
        // A delay of exactly 0 is ripe, so an action scheduled with 0 can be collected without a
        // tick in between.
        if (entry.delay > 0.0f)
            continue;
        // A held action keeps its place with its delay run out, so it is collected as soon as time
        // no longer stops for its actor.
        if (entry.action->actor != nullptr && TimeStopsFor(*entry.action->actor, false))
            continue;
        readyActions_.push_back(entry.action);
        const auto found = std::find(waitingActions_.begin(), waitingActions_.end(), entry);
        if (found != waitingActions_.end())
            waitingActions_.erase(found);
    }
    // Must run before the return, since the enemy limit rewrites readyActions_, which is then
    // copied out.
    AfterCollect();
    return readyActions_;
}

void BattleTimeSystem::LimitEnemyActions() {
    BattleManager& battle = BattleManager::Instance();
    const auto enemies = battle.GetRoster().GetEnemyList();
    const auto idleEnemies = std::count_if(enemies.begin(), enemies.end(), [](const BattleUnit* unit) {
        return unit != nullptr && !unit->IsBusy();
    });
    // The key follows the number of foes that are not busy: with three of them it is
    // EnemyActionLimit3.
    std::int32_t limit = GameConstants::GetInt(kEnemyActionLimitPrefix + std::to_string(idleEnemies));
    const auto party = battle.GetRoster().GetPartyList();
    const bool anyFull = std::any_of(party.begin(), party.end(), [this](const BattleUnit* unit) {
        return unit != nullptr && GetGauge(*unit) >= kFullGauge;
    });
    const bool allBusy = std::all_of(party.begin(), party.end(), [](const BattleUnit* unit) {
        return unit == nullptr || !unit->IsIdle();
    });
    // With no party unit idle, the count goes on below the limit and restarts on reaching it: at a
    // limit of 2, a count of 1 stays and a count of 2 goes back to 0. With someone idle, it goes
    // on until a party gauge is full.
    const bool keepCounting = allBusy ? enemyActionCount_ < limit : !anyFull;
    if (!keepCounting) {
        // Once counting stops, this search fails only for a party without units, and then the
        // count stands.
        for (const BattleUnit* unit : party) {
            if (unit != nullptr && (GetGauge(*unit) >= kFullGauge || !unit->IsIdle())) {
                enemyActionCount_ = 0;
                break;
            }
        }
    }
    const auto extra = std::count_if(readyActions_.begin(), readyActions_.end(), [](const ActionPtr& action) {
        return action->kind == kExtraAllowanceKind;
    });
    // The first action of kind 8 adds nothing: three of them raise a limit of 2 to 4, and one
    // leaves it at 2.
    if (extra > 0)
        limit += static_cast<std::int32_t>(extra) - 1;
    std::vector<ActionPtr> kept;
    for (const ActionPtr& action : readyActions_) {
        if (action->actor != nullptr && action->actor->IsPartyUnit()) {
            kept.push_back(action);
            continue;
        }
        // Dropped actions count too, and so do those without an actor. From a count of 1 with a
        // limit of 2, three foe actions bring it to 4 and only the first is kept.
        ++enemyActionCount_;
        if (enemyActionCount_ <= limit) {
            kept.push_back(action);
            continue;
        }
        // Collecting has already taken out the action's own entry; this removes another one that
        // shares the action, as RetargetWaitingActions can leave.
        const auto entry =
            std::find_if(waitingActions_.begin(), waitingActions_.end(),
                         [&action](const WaitingAction& waiting) { return waiting.action == action; });
        if (entry != waitingActions_.end())
            waitingActions_.erase(entry);
        // Written directly and not through SetGauge, so a freeze does not keep the foe's gauge
        // from dropping to 0.
        if (action->actor != nullptr)
            gauges_[action->actor] = 0.0f;
    }
    readyActions_ = std::move(kept);
}

// Actions of kind 5 count here, though the two cancelling methods pass over them, so a unit may
// still be waiting after a cancel. The pointer does not own the action.
BattleAction* BattleTimeSystem::FindWaitingAction(const BattleUnit& unit) const {
    const auto found =
        std::find_if(waitingActions_.begin(), waitingActions_.end(),
                     [&unit](const WaitingAction& entry) { return entry.action->actor == &unit; });
    return found == waitingActions_.end() ? nullptr : found->action.get();
}

void BattleTimeSystem::RemoveWaitingEntry(std::vector<WaitingAction>::iterator entry) {
    BattleAction& action = *entry->action;
    BattleCommandFlow::LogCancelled(action, "waiting");
    // A reserved item goes back to the stock by one, except for a sub-action. Clearing the flag
    // keeps a second removal of the same action from returning it again.
    if (!action.usedItems->empty() && action.itemReserved && !action.isSubAction) {
        if (OwnedItem* item = action.usedItems->front().get(); item != nullptr)
            item->SetCount(item->GetCount() + 1);
        action.itemReserved = false;
    }
    // Erasing comes last, because the reference above may be the action's last hold on life
    // through this entry.
    waitingActions_.erase(entry);
}

// Removes at most one entry, the first that matches, and unlike CancelWaitingAction leaves the
// unit's motion alone.
void BattleTimeSystem::DropWaitingActionsOf(BattleUnit& unit) {
    const auto entry =
        std::find_if(waitingActions_.begin(), waitingActions_.end(), [&unit](const WaitingAction& waiting) {
            return waiting.action->actor == &unit && waiting.action->kind != kSpecialActionKind;
        });
    if (entry != waitingActions_.end())
        RemoveWaitingEntry(entry);
}

void BattleTimeSystem::CancelWaitingAction(BattleUnit& unit) {
    const auto entry =
        std::find_if(waitingActions_.begin(), waitingActions_.end(), [&unit](const WaitingAction& waiting) {
            return waiting.action->actor == &unit && waiting.action->kind != kSpecialActionKind;
        });
    // The motion goes back to standing even when nothing was waiting, unless condition 616 keeps
    // it. The call must not change waitingActions_, since the iterator found above is still used.
    if (!BattleUtility::UnitHasConditionMatching(&unit, kMotionKeepingCondition))
        if (BattleUnit::MotionControl* motion = unit.GetMotionControl())
            motion->SetKind(kBattleTimeSystemWaitingStandingKind);
    if (entry != waitingActions_.end())
        RemoveWaitingEntry(entry);
}

void BattleTimeSystem::RetargetWaitingActions(const BattleUnit& unit, const ActionPtr& action) {
    // Only the action is replaced: each entry keeps its remaining delay and its place, and several
    // entries of the unit end up sharing the new action.
    for (WaitingAction& entry : waitingActions_)
        if (entry.action->actor == &unit && entry.action->kind != kSpecialActionKind)
            entry.action = action;
}

void BattleTimeSystem::TickHeldCommand() {
    BattleManager& battle = BattleManager::Instance();
    if (heldCommandCountdown_ > 0.0f)
        heldCommandCountdown_ -= eng::Time::deltaTime() * battle.GetSpeedFactor();
    // The battle menu host's dual hold: a member's held command (no host, no hold).
    const bool dualHold = MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->IsDualHoldActive();
    if (!dualHold || heldCommandCountdown_ > 0.0f)
        return;
    BattleUnit* first = nullptr;
    for (const auto& [unit, gauge] : gauges_) {
        // IsUnitBusy includes a waiting action, so a member whose command still waits is passed
        // over and the next ready one gets its turn.
        if (unit->IsPartyUnit() && gauge >= kFullGauge && !IsUnitBusy(*unit) && !unit->IsBusy()) {
            first = const_cast<BattleUnit*>(unit);
            break;
        }
    }
    if (first == nullptr)
        return;
    // A current action of one of these chain kinds puts the held command off; the next tick tries
    // again.
    if (const BattleAction* current = battle.GetActionQueue().GetCurrentAction()) {
        const std::int32_t chain = current->chainKind;
        if (chain == 1 || chain == 2 || chain == 12 || chain == 16)
            return;
    }
    // Stays null without master data or a command of kind 6, and is put into the action's list all
    // the same.
    const MasterRecord* held = nullptr;
    if (MasterData::HasInstance())
        if (const auto* commands = MasterData::Instance()->GetAll<CommandRecord>())
            held = commands->FindFirst([](const CommandRecord& command) {
                return command.GetInt(kBattleTimeSystemWaitingKindColumn) == kHeldCommandKind;
            });
    auto action = std::make_shared<BattleAction>();
    action->actor = first;
    action->targets = battle.GetRoster().GetPartyList();
    action->commands->push_back(held);
    action->kind = 4;
    // The call is virtual, so the variant's own steps before scheduling apply to held commands
    // too.
    SubmitAction(std::move(action));
    heldCommandCountdown_ = 0.0f;
}

bool BattleTimeSystem::WasRecentPartyCommand(std::int32_t commandId) {
    const auto entries = ActionHistory::Entries();
    const auto latest = std::find_if(entries->rbegin(), entries->rend(), [](const ActionHistoryEntry& entry) {
        return entry.action->actor != nullptr && entry.action->actor->IsPartyUnit();
    });
    if (latest == entries->rend())
        return false;
    const BattleAction& recent = *latest->action;
    if (HasCommandId(recent, commandId))
        return true;
    if (recent.chainKind != kChainedFollowUp)
        return false;
    // For a chained action the search starts again from the newest entry, passes over the action
    // itself and takes the same member's next one of chain kind 13. If a member used 83 and then
    // 1, both of that kind, asking for 83 gives true.
    const auto before =
        std::find_if(entries->rbegin(), entries->rend(), [&recent](const ActionHistoryEntry& entry) {
            return entry.action.get() != &recent && entry.action->actor == recent.actor &&
                   entry.action->chainKind == kChainedFollowUp;
        });
    return before != entries->rend() && HasCommandId(*before->action, commandId);
}

}  // namespace game
