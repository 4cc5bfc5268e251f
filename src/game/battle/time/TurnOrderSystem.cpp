/*
 * Runs battle turns around one shared list, actionList_, and two flags. CanStartAction decides
 * whether a unit may choose now, SubmitAction adds its choice or undoes one, then works out
 * whether the choosing is complete and keeps the answer in collecting_. CollectReadyActions does
 * nothing until that flag is set; it then orders and trims the list, empties it into the returned
 * vector and sets handedOver_. That lets the turn step call EndTurn, which waits for the action
 * queue to drain before clearing both flags and returning phase_ to 0, so the next round of
 * choices can begin.
 */
#include "game/battle/time/TurnOrderSystem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/time/CommandRecordUtil.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/BattleActionHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int kTurnOrderSystemKindColumn = 4;

// An action without a first command reads as kind 0, which matches neither the priority kind 5 nor
// the guarding kind 6.
std::int32_t FirstCommandKind(const BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    return command == nullptr ? 0 : command->GetInt(kTurnOrderSystemKindColumn);
}

bool IsPartyActor(const BattleAction& action) {
    return action.actor != nullptr && action.actor->IsPartyUnit();
}

bool IsCommandMenuChoice(const BattleAction& action) {
    const BattleUnit::Controller* controller =
        action.actor == nullptr ? nullptr : action.actor->GetController();
    return controller != nullptr && controller->IsCommandMenuController();
}

// Null entries are dropped here, so callers can dereference every unit in the result without a
// check.
std::vector<BattleUnit*> IdleOf(const std::vector<BattleUnit*>& units) {
    std::vector<BattleUnit*> idle;
    std::copy_if(units.begin(), units.end(), std::back_inserter(idle),
                 [](const BattleUnit* unit) { return unit != nullptr && unit->IsIdle(); });
    return idle;
}

}  // namespace

// The opening phase lasts until EndTurn sets phase_ to 0. Reset leaves phase_ alone, so this call
// is what gives a new battle its phase.
void TurnOrderSystem::SetInitialGauges() {
    phase_ = BattleManager::Instance().GetFormationKind();
}

// Having chosen means nothing more than being the actor of an entry in actionList_. Once
// CollectReadyActions empties the list, this turns false for every unit while the turn is still
// being played, which is why CanChoose tests collecting_ as well.
bool TurnOrderSystem::HasChosen(const BattleUnit& unit) const {
    return std::any_of(actionList_.begin(), actionList_.end(), [&unit](const ActionPtr& action) {
        return action != nullptr && action->actor == &unit;
    });
}

bool TurnOrderSystem::IsUnitWaiting(const BattleUnit& unit) const {
    return HasChosen(unit);
}

bool TurnOrderSystem::CanChoose(const BattleUnit& unit) const {
    return !collecting_ && !HasChosen(unit);
}

// More than a query: when it grants a party unit its turn it also sets that unit's motion, and
// when the system is not running it closes the menu. Foes are granted without any change to their
// motion.
bool TurnOrderSystem::CanStartAction(BattleUnit& unit) {
    if (!IsRunning()) {
        BattleLoopSeams::MenuCloseMenu();
        return false;
    }
    BattleManager& battle = BattleManager::Instance();
    if (!battle.GetActionQueue().IsEmpty())
        return false;
    // A unit without a UnitMotionController passes the override test; only a controller with a
    // nonzero override holds the unit back.
    const auto* motion = dynamic_cast<const UnitMotionController*>(unit.GetMotionControl());
    if (!unit.IsIdle() || HasChosen(unit) || (motion != nullptr && motion->GetMotionOverride() != 0))
        return false;
    // While a menu view is open no further party unit may start, so members choose one at a time.
    if (unit.IsPartyUnit() && BattleLoopSeams::MenuCurrentView() != nullptr)
        return false;
    const std::vector<BattleUnit*> idleParty = IdleOf(battle.GetPartyUnits());
    // Phase 1 shuts the foes out, and phases 2 to 4 let them choose without regard to the party.
    // In any other phase they wait for the idle party members; with none idle, all_of over an
    // empty list is true and the foe may start.
    if (!unit.IsPartyUnit()) {
        if (phase_ == 1)
            return false;
        if (phase_ >= 2 && phase_ <= 4)
            return true;
        return std::all_of(idleParty.begin(), idleParty.end(),
                           [this](const BattleUnit* member) { return HasChosen(*member); });
    }
    // Only the first idle member without a choice passes. With A, B and C idle and A already in
    // the list, B is granted and C is refused until B has submitted.
    const auto next = std::find_if(idleParty.begin(), idleParty.end(),
                                   [this](const BattleUnit* member) { return !HasChosen(*member); });
    if (next == idleParty.end() || *next != &unit || (phase_ != 0 && phase_ != 1))
        return false;
    unit.SetMotionMode(0);
    unit.TrySetMotionValue(0);
    unit.SetMotion(2);
    unit.SetFlagC(false);
    return true;
}

// Takes either a normal choice, which joins the list, or a take-back, which never does. Both paths
// end by resetting the actor's motion and recomputing the party condition and collecting_, because
// either can change who has chosen. A null action throws.
void TurnOrderSystem::SubmitAction(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("TurnOrderSystem::SubmitAction: no action");
    bool takeBack = false;
    if (action->commands != nullptr)
        for (const MasterRecord* command : *action->commands) {
            if (command == nullptr)
                continue;
            // A value of 18 at any place in any row, in any of the action's commands, makes the
            // whole action a take-back.
            for (const auto& triple : CommandRecordUtil::GetEffectTable(*command))
                takeBack =
                    takeBack || std::find(triple.begin(), triple.end(), kTakeBackEffect) != triple.end();
        }
    BattleUnit* actor = action->actor;
    if (takeBack) {
        // With no party choice in the list there is nothing to undo, so the take-back only resets
        // the actor's motion below.
        if (std::any_of(actionList_.begin(), actionList_.end(),
                        [](const ActionPtr& chosen) { return chosen != nullptr && IsPartyActor(*chosen); })) {
            if (actor != nullptr)
                actor->TrySetMotionValue(0);
            ApplyQueueInput();
            if (actor != nullptr && actor->IsPartyUnit() && action->sourceRecord != nullptr)
                ClearCharacterActions(*action);
        }
    } else {
        actionList_.push_back(action);
        if (actor != nullptr)
            actor->TrySetMotionValue(1);
        RecordCharacterAction(*action);
        if (actor != nullptr)
            BattleTaskBase::SetActorMotionKind(*action);
    }
    if (actor != nullptr) {
        actor->SetMotionMode(0);
        actor->SetMotion(1);
        actor->SetFlagC(true);
    }
    BattleManager& battle = BattleManager::Instance();
    std::vector<BattleUnit*> choosing;
    // Picks the sides whose choices this turn waits for: both in phase 0, the party in 1 and 5,
    // the foes in 2 to 4.
    if (phase_ == 0) {
        choosing = battle.GetPartyUnits();
        const std::vector<BattleUnit*> foes = battle.GetEnemyUnits();
        choosing.insert(choosing.end(), foes.begin(), foes.end());
    } else if (phase_ == 1 || phase_ == 5) {
        choosing = battle.GetPartyUnits();
    } else if (phase_ >= 2 && phase_ <= 4) {
        choosing = battle.GetEnemyUnits();
    }
    SyncPartyCondition();
    // Units that are not idle are not waited for. In phase 0 with two members and one foe idle,
    // collecting_ turns true on the third choice, and an undo that leaves one of them without a
    // choice turns it false again.
    const std::vector<BattleUnit*> idle = IdleOf(choosing);
    collecting_ =
        std::all_of(idle.begin(), idle.end(), [this](const BattleUnit* unit) { return HasChosen(*unit); });
}

void TurnOrderSystem::UndoRecentChoice() {
    if (actionList_.empty())
        return;
    const ActionPtr& latest = actionList_.back();
    if (latest != nullptr && latest->usedItems != nullptr && !latest->usedItems->empty() &&
        latest->usedItems->front() != nullptr) {
        OwnedItem& entry = *latest->usedItems->front();
        entry.SetCount(entry.GetCount() + 1);
    }
    // Only a choice made through the command menu is taken back: its actor is controlled by the party
    // controller; a member whose will a condition took chose through another controller.
    for (auto it = actionList_.rbegin(); it != actionList_.rend(); ++it)
        if (*it != nullptr && IsCommandMenuChoice(**it)) {
            // A reverse iterator's base() points one element past the one it refers to, so
            // stepping on by one first gives the forward position of this same action. In a list
            // A, B, C with the match at C, C is erased.
            actionList_.erase(std::next(it).base());
            return;
        }
}

// Speed 230 with a bonus of 30 makes 260, which is cut to 255. Fast actors can therefore tie at
// the cap, where the stable sort keeps the order of choosing.
std::int32_t TurnOrderSystem::OrderValue(const BattleAction& action) {
    const std::int32_t speed = BattleUtility::GetParameter(action.GetActorParameter(), 5);
    return std::min(kOrderCap, speed + RandomUtil::RangeInclusive(kOrderBonus));
}

std::vector<TurnOrderSystem::ActionPtr> TurnOrderSystem::CollectReadyActions() {
    if (!collecting_ || actionList_.empty())
        return {};
    // Each value is drawn once and stored beside its action. Calling OrderValue inside the
    // comparison would draw a new bonus each time and give the sort an inconsistent order. A null
    // action counts as 0.
    std::vector<std::pair<std::int32_t, ActionPtr>> ordered;
    for (const ActionPtr& action : actionList_)
        ordered.emplace_back(action == nullptr ? 0 : OrderValue(*action), action);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    actionList_.clear();
    for (auto& [order, action] : ordered)
        actionList_.push_back(std::move(action));
    // The variant's battle rules may rewrite the sorted list in place.
    if (const BattleActionHook* hook = ServiceHub::Instance().Hook<BattleActionHook>())
        hook->RewriteTurnActions(actionList_);
    // This has to follow the hook, so that it works on the rewritten list, and precede
    // AfterCollect, since moving actions changes which foe actions stand in a row and so which
    // ones the limit drops.
    MovePriorityFirst();
    AfterCollect();
    // If nothing survived the limit, no hand-over will set handedOver_, so the turn is ended from
    // here.
    if (actionList_.empty())
        EndTurn();
    std::vector<ActionPtr> collected = std::move(actionList_);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly; HasChosen and
    // the next collection rely on it being empty.
    actionList_.clear();
    handedOver_ = !collected.empty();
    return collected;
}

// Sorted actions P1, X, P2, with P1 and P2 of the priority kind, become P2, P1, X. The others keep
// their order.
void TurnOrderSystem::MovePriorityFirst() {
    std::vector<ActionPtr> priority;
    std::vector<ActionPtr> rest;
    for (const ActionPtr& action : actionList_)
        (action != nullptr && FirstCommandKind(*action) == kPriorityKind ? priority : rest).push_back(action);
    // Each priority action goes to the front in turn, so they lead in reverse order.
    actionList_.assign(priority.rbegin(), priority.rend());
    actionList_.insert(actionList_.end(), rest.begin(), rest.end());
}

// Limits how many foe actions may stand in a row, not their total, because each party action
// restarts the count. With a limit of 2, the list F1, F2, F3, P, F4 becomes F1, F2, P, F4.
void TurnOrderSystem::LimitEnemyActions() {
    std::int32_t idleFoes = 0;
    for (const BattleUnit* foe : BattleManager::Instance().GetEnemyUnits())
        if (foe != nullptr && !foe->IsBusy())
            ++idleFoes;
    // The limit is looked up by the number of foes not busy, so three of them read the constant
    // EnemyActionLimit3.
    const std::int32_t limit = GameConstants::GetInt("EnemyActionLimit" + std::to_string(idleFoes));
    std::vector<ActionPtr> kept;
    for (const ActionPtr& action : actionList_) {
        if (action != nullptr && IsPartyActor(*action)) {
            kept.push_back(action);
            enemyActionCount_ = 0;
        } else if (enemyActionCount_ < limit) {
            kept.push_back(action);
            ++enemyActionCount_;
        }
    }
    // In phases 2 and 3 the count carries over to the next call, so a run of foe actions can
    // continue across collections.
    if (phase_ != 2 && phase_ != 3)
        enemyActionCount_ = 0;
    actionList_ = std::move(kept);
}

// Does nothing while the queue still holds actions, so it can be called repeatedly until the turn
// is played out.
void TurnOrderSystem::EndTurn() {
    BattleManager& battle = BattleManager::Instance();
    if (!battle.GetActionQueue().IsEmpty())
        return;
    // The guarding condition goes before the triggers fire, so behaviours fired at the end of the
    // turn find the party without it.
    for (BattleUnit* member : battle.GetPartyUnits())
        if (member != nullptr)
            RemovePartyCondition(*member);
    BattleConditionManager& conditions = battle.GetConditionManager();
    std::vector<BattleUnit*> units = battle.GetPartyUnits();
    const std::vector<BattleUnit*> foes = battle.GetEnemyUnits();
    units.insert(units.end(), foes.begin(), foes.end());
    for (BattleUnit* unit : units)
        if (unit != nullptr)
            conditions.FireTrigger(*unit, 1);
    collecting_ = false;
    handedOver_ = false;
    phase_ = 0;
    ++turnsEnded_;
    battle.AddLogLine(fmt::format("turn order: turn {} ends", turnsEnded_));
    conditions.UpdateAllBehaviours();
}

void TurnOrderSystem::SyncPartyCondition() {
    const ConditionRecord* record = BattleUtility::FindConditionByKey(kGuardingCondition);
    if (record == nullptr)
        return;
    // One guarding choice covers the whole party: every member with parameters receives the
    // condition, not just the one who chose it.
    const bool guarding = std::any_of(actionList_.begin(), actionList_.end(), [](const ActionPtr& action) {
        return action != nullptr && IsPartyActor(*action) && FirstCommandKind(*action) == kGuardingKind;
    });
    for (BattleUnit* member : BattleManager::Instance().GetPartyUnits()) {
        if (member == nullptr || member->GetParameters() == nullptr)
            continue;
        auto& list = member->GetParameters()->Conditions();
        if (!guarding) {
            // Searching before adding keeps repeated calls from stacking the condition, as this
            // runs after every submitted action.
            RemovePartyCondition(*member);
        } else if (std::find(list.begin(), list.end(), record) == list.end()) {
            list.push_back(record);
        }
    }
}

void TurnOrderSystem::RemovePartyCondition(BattleUnit& unit) {
    const ConditionRecord* record = BattleUtility::FindConditionByKey(kGuardingCondition);
    if (record == nullptr || unit.GetParameters() == nullptr)
        return;
    auto& list = unit.GetParameters()->Conditions();
    // Removes every entry holding this record, compared by pointer, and changes nothing if there
    // is none.
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

void TurnOrderSystem::Reset() {
    collecting_ = false;
    handedOver_ = false;
    enemyActionCount_ = 0;
    turnsEnded_ = 0;
    actionList_.clear();
    BattleSystemBase::Reset();
}

}  // namespace game
