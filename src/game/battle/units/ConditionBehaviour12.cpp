/*
 * Hands a unit's choices to automatic control and gives them back at the end. The start splits by
 * side: a party member gets a controller or a form mode, a foe gets changed visuals and new
 * targets. The side is remembered then, and the end uses it to undo the matching half. After
 * control is returned, the unit's queued actions are kept, re-aimed or cancelled.
 */
#include "game/battle/units/ConditionBehaviour12.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/UnitVisualSwitch.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// Whether the unit is transformed (616): the automatic control then only switches the form behaviour's mode.
bool IsTransformed(const BattleUnit& unit) {
    // Found by the behaviour's type, not its condition id; an empty entry simply fails the cast.
    const auto& behaviours = unit.GetConditionBehaviours();
    return std::any_of(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return dynamic_cast<const ConditionBehaviour616*>(behaviour.get()) != nullptr;
    });
}

}  // namespace

void ConditionBehaviour12::OnStart() {
    BattleUnit* unit = GetUnit();
    isParty_ = unit != nullptr && unit->IsPartyUnit();
    PlayConditionEffect(kConditionId);
    if (unit == nullptr)
        return;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Battle: {} is taken over (condition {}): its commands are chosen automatically",
                    BattleCommandFlow::DescribeUnit(unit), kConditionId));
    if (isParty_) {
        if (IsTransformed(*unit))
            ConditionControlTakeOver::Install(*unit, {TakeOverKind::kTransformMode, 1});
        else
            ConditionControlTakeOver::InstallAutomatic(*unit);
        unit->TrySetMotionValue(kControlledMotionValue);
        return;
    }
    UnitVisualSwitch::Change(*unit, true);
    BattleUtility::RetargetActionsIfBusy(*unit);
}

void ConditionBehaviour12::OnUpdate() {
    // Written again on every update, so a motion value set elsewhere in the meantime does not last
    // while the condition holds.
    if (GetUnit() != nullptr)
        GetUnit()->TrySetMotionValue(kControlledMotionValue);
}

void ConditionBehaviour12::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (isParty_ && IsTransformed(*unit))
        ConditionControlTakeOver::Install(*unit, {TakeOverKind::kTransformMode, 0});
    else
        ConditionControlTakeOver::RestoreNormal(*unit);
    if (isParty_) {
        unit->TrySetMotionValue(0);
        // The repeat condition goes only from a party member that still has it when control
        // returns.
        if (const BattleUnitStatus* status = unit->GetParameters();
            status != nullptr && BattleUtility::UnitHasConditionId(*status, kRepeatCondition))
            BattleUtility::RemoveUnitCondition(unit, kRepeatCondition);
    } else {
        UnitVisualSwitch::Change(*unit, false);
    }
    SettleActions();
    StopConditionEffect();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} is under its own control again (condition {} ends)",
                                      BattleCommandFlow::DescribeUnit(unit), kConditionId));
}

void ConditionBehaviour12::SettleActions() {
    BattleUnit& unit = *GetUnit();
    BattleManager& battle = BattleManager::Instance();
    // A waiting unit keeps its actions exactly as they are, so this test has to come before any
    // cancelling or re-aiming.
    if (const BattleSystemBase* system = battle.GetBattleSystem();
        system != nullptr && system->IsUnitWaiting(unit))
        return;
    BattleActionQueue& queue = battle.GetActionQueue();
    const BattleAction* current = queue.GetCurrentAction();
    const MasterRecord* command = current != nullptr ? current->GetFirstCommand() : nullptr;
    // The order of the tests matters: a command that is not null proves that current is not null
    // either, which the later tests rely on. All of them must pass; a party member at 0 HP fails
    // the last one, for example, and has its actions cancelled even during its own listed command.
    const bool ownListedCommand =
        command != nullptr && current->actor == &unit && unit.IsPartyUnit() &&
        BattleCommandFlow::IsMirroredSpriteCommand(command->GetId()) &&
        std::find(current->targets.begin(), current->targets.end(), &unit) != current->targets.end() &&
        unit.GetParameters() != nullptr && unit.GetParameters()->GetCurrentHp() > 0;
    if (!ownListedCommand) {
        BattleUtility::CancelUnitActions(unit, 0);
        return;
    }
    const std::vector<BattleUnit*> foes = battle.GetEnemyUnits();
    // Both queues are searched, and the pick is made anew for each action, so two waiting actions
    // of the unit can end up with different targets.
    for (const auto* line : {&queue.GetPriorityQueue(), &queue.GetNormalQueue()})
        for (const auto& action : *line)
            if (action != nullptr && action->actor == &unit)
                action->SetTarget(BattleUtility::PickRandomMatching(foes));
}

void ConditionBehaviour12::SetDisplayVisible(bool visible) {
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current(); display != nullptr && GetUnit())
        display->SetShown(*GetUnit(), kConditionId, visible);
}

}  // namespace game
