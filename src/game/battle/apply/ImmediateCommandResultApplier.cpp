/*
 * Turns one effect into new battle actions that perform another command. ComputeAllResults splits
 * the targets into those that already had a result, kept in pending_, and those given a plain one;
 * QueueCommand later reads pending_ to choose the units of the side-wide command. The compute step
 * therefore has to run first, or the side-wide command finds no units.
 */
#include "game/battle/apply/ImmediateCommandResultApplier.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/ActionResult.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr float kFullGauge = 100.0f;

// The speed the gauges run on; a unit without parameters counts as the slowest.
std::int32_t SpeedOf(const BattleUnit* unit) {
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    return parameters == nullptr ? 0 : parameters->GetEffectiveValue(ParameterKind::Kind6);
}

}  // namespace

void ImmediateCommandResultApplier::ComputeAllResults() {
    BattleAction& action = RequireAction("ImmediateCommandResultApplier::ComputeAllResults");
    // The result table must be bound by now; it is dereferenced untested.
    ResultMap& table = *GetResults();
    for (BattleUnit* target : action.targets) {
        const auto found = table.find(target);
        if (found != table.end()) {
            // The result stays in the table as well; pending_ shares it and mainly serves to mark
            // the target.
            pending_[target] = found->second;
            continue;
        }
        // The plain result the formula rules make (value 0, a hit), made here so that every build variant
        // has it.
        auto result = std::make_shared<BasicActionResult>();
        result->Set(0, BasicActionResult::Hit, 0, nullptr, false);
        table[target] = std::move(result);
    }
}

std::vector<BattleUnit*> ImmediateCommandResultApplier::PendingSideUnits(
    const std::vector<BattleUnit*>& side) const {
    std::vector<BattleUnit*> units;
    for (BattleUnit* unit : side)
        if (unit != nullptr && pending_.contains(unit) && !unit->IsBusy())
            units.push_back(unit);
    // Stable, with a strict comparison, so that ties keep their order: speeds 30, 45, 30 for units
    // A, B, C give B, A, C.
    std::stable_sort(units.begin(), units.end(),
                     [](const BattleUnit* a, const BattleUnit* b) { return SpeedOf(a) > SpeedOf(b); });
    return units;
}

void ImmediateCommandResultApplier::QueueCommand() {
    BattleAction& action = RequireAction("ImmediateCommandResultApplier::QueueCommand");
    const MasterRecord* command = RecordLookup::Find<AbilityRecord>(GetParameterA());
    if (command == nullptr) {
        // An action without its command would fail wherever it is played: nothing is queued.
        Log("immediate command " + std::to_string(GetParameterA()) + ": no such command");
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    BattleSystemBase& system = battle.RequireBattleSystem("ImmediateCommandResultApplier::QueueCommand");
    // In the ordinary case the actor alone performs the command; the side-wide case replaces this
    // list.
    std::vector<BattleUnit*> units{action.actor};
    bool forced = false;
    if (ConfigManager::GetVariantId() == kSideCommandVariant && GetParameterA() == kSideCommand &&
        action.actor != nullptr) {
        units =
            PendingSideUnits(action.actor->IsPartyUnit() ? battle.GetPartyUnits() : battle.GetEnemyUnits());
        // The group becomes the action's targets, which the loop below reads for each queued
        // action. An empty group queues nothing.
        action.SetTargets(units);
        // Null when the battle runs on another system; the gauges are then left alone.
        auto* timeSystem = dynamic_cast<BattleTimeSystem*>(&system);
        for (BattleUnit* unit : units) {
            // Done for the whole group before any new action is submitted, so that the cancelling
            // cannot reach the new ones.
            BattleUtility::CancelUnitActions(*unit, 0);
            if (timeSystem != nullptr)
                timeSystem->SetGauge(*unit, kFullGauge);
        }
        forced = true;
    }
    const BattleAction::CommandList commands{command};
    // Tested on the original actor, even when other units of its side perform the command.
    const bool held = BattleUtility::UnitHasConditionMatching(action.actor, kRememberedCondition);
    for (BattleUnit* unit : units) {
        auto queued =
            std::make_shared<BattleAction>(unit, action.targets, nullptr, &commands, 0, 0, 0, 0, 1, false);
        if (held)
            queued->actorHeld506 = true;
        if (forced) {
            // The factory may return the action it was given or a different one. A different one
            // is copied, so that the battle system receives an object held by its own shared
            // pointer.
            BattleAction& adjusted = BattleActionFactory::Create(*queued);
            if (&adjusted != queued.get())
                queued = std::make_shared<BattleAction>(adjusted);
        }
        system.SubmitAction(std::move(queued));
    }
}

}  // namespace game
