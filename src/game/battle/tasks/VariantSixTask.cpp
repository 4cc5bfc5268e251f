/*
 * Replaces the battle's settings value according to the action's mode and shows the change with a
 * transition effect. OnLoadEnter prepares the effect table, shows the command's name and, on one
 * build variant, hands over to ChangeField, which may start loading an effect. The field
 * transition carries the result to OnWaitEnter, which plays an effect only when an id was stored.
 * OnReturnEnter then sets the actor's motion to 0 and empties its gauge for one action kind.
 */
#include "game/battle/tasks/VariantSixTask.h"

#include <algorithm>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/tasks/PartyFadeTask.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {
namespace {

constexpr int kChangeIdColumn = 0;
// The group membership rows: int 2 a member, int 5 the group.
constexpr int kMemberColumn = 2;
constexpr int kGroupColumn = 5;
constexpr std::int32_t kGaugeResetKind = 1;

// Without master data or the table the answer is false, so ChangeField goes on with the change.
bool IsGroupMember(std::int32_t group, std::int32_t value) {
    if (!MasterData::HasInstance())
        return false;
    const auto* rows = MasterData::Instance()->GetAll<Table38Record>();
    return rows != nullptr && std::any_of(rows->begin(), rows->end(), [&](const Table38Record& row) {
               return row.GetInt(kGroupColumn) == group && row.GetInt(kMemberColumn) == value;
           });
}

// A missing run context or spawner counts as not quiet, so the transition is then shown.
bool IsQuietBattleKind() {
    const RunContext* context = SharedContext::GetCurrent();
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return context != nullptr && spawner != nullptr &&
           std::ranges::find(context->fieldChangeQuietKinds, spawner->battleKindIndex) !=
               context->fieldChangeQuietKinds.end();
}

}  // namespace

VariantSixTask::FieldChange VariantSixTask::ChangeOfMode(std::int32_t modeValue) {
    switch (modeValue) {
        case 4:
            return {1, 1013};
        case 5:
            return {4, 1014};
        case 6:
            return {3, 1015};
        case 7:
            return {44, 1016};
        case 8:
            return {12, 1017};
        case 9:
            return {36, 1018};
        case 10:
            return {11, 1019};
        case 11:
            return {19, 1020};
        // The effect id of 0 is what ChangeField reads as "no change".
        default:
            return {};
    }
}

void VariantSixTask::OnLoadEnter() {
    BattleAction& action = RequireAction("VariantSixTask::OnLoadEnter");
    effectTable->Prepare(action);
    const MasterRecord* command = action.GetFirstCommand();
    if (command != nullptr && command->GetInt(kChangeIdColumn) != kSilentCommand &&
        MenuWindowHost::HasInstance()) {
        MenuWindowHost& host = *MenuWindowHost::Instance();
        host.ShowMessage(command->GetString0());
        host.SetPanelActive(true);
    }
    // Cleared before the variant test, so that an id from an earlier load cannot make OnWaitEnter
    // play an effect.
    transition = 0;
    if (ConfigManager::GetVariantId() == kVariant)
        ChangeField(action);
}

void VariantSixTask::ChangeField(const BattleAction& action) {
    BattleManager& battle = BattleManager::Instance();
    // Mode 4 looks in group 494: if the current settings value is a member there, neither the
    // value nor the transition changes.
    if (IsGroupMember(kGroupBase + action.modeValue, battle.GetSettingsValue()))
        return;
    const FieldChange change = ChangeOfMode(action.modeValue);
    if (change.effectId == 0)
        return;
    // Set before the quiet test, because a quiet battle kind still takes the new value and only
    // leaves transition at 0.
    battle.SetSettingsValue(change.fieldValue);
    if (IsQuietBattleKind())
        return;
    transition = change.effectId;
    effectTable->StartLoadAtAction(action, transition);
}

void VariantSixTask::OnWaitEnter() {
    if (transition != 0)
        effectTable->PlayExtraEffectAtAction();
}

void VariantSixTask::OnReturnEnter() {
    BattleAction& action = RequireAction("VariantSixTask::OnReturnEnter");
    if (action.actor != nullptr && action.actor->GetMotionControl() != nullptr) {
        action.actor->SetMotionMode(0);
        action.actor->TrySetMotionValue(0);
    }
    NotifyConditionBehaviours();
    // The gauge belongs to the battle system, so a battle without one has nothing to empty.
    if (action.kind == kGaugeResetKind && action.actor != nullptr)
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->SetGauge(*action.actor, 0.0f);
}

bool VariantSixTask::ShouldSkipTarget(BattleUnit& unit) {
    if (unit.GetParameters() != nullptr && ConditionRules::IsDisabled(*unit.GetParameters()))
        return true;
    // Reached only by targets that are not disabled; the action is required from here on.
    return PartyFadeTask::SkipsUnaffectedTarget(effectPlayer.get(),
                                                RequireAction("VariantSixTask::ShouldSkipTarget"));
}

}  // namespace game
