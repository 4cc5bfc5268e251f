/*
 * Gives the condition behaviours null-tolerant access to what surrounds a unit: its view, motion
 * controller, gauge, defeat report and effect sound. Nothing is stored here; each call looks its
 * targets up again from the unit or from the battle manager. A missing view or controller is an
 * ordinary case and skips just the part that needs it.
 */
#include "game/battle/units/ConditionUnitParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

BattleUnitView* ConditionUnitParts::View(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    eng::Object* object = unit->GetView().get();
    // A cast of a null object gives null, so a unit without a view object falls through both casts
    // to the null answer.
    if (auto* direct = dynamic_cast<BattleUnitView*>(object))
        return direct;
    auto* gameObject = dynamic_cast<eng::GameObject*>(object);
    if (gameObject == nullptr)
        return nullptr;
    for (eng::Component* component : gameObject->components())
        if (auto* found = dynamic_cast<BattleUnitView*>(component))
            return found;
    return nullptr;
}

UnitMotionController* ConditionUnitParts::Motion(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : dynamic_cast<UnitMotionController*>(unit->GetMotionControl());
}

// The busy count changes even without a motion controller. Each call with true needs its own call
// with false, or the unit stays busy and locked.
void ConditionUnitParts::Hold(BattleUnit& unit, bool held) {
    if (BattleUnit::MotionControl* motion = unit.GetMotionControl())
        motion->PushLock(held);
    unit.ChangeBusyCount(held);
}

void ConditionUnitParts::RestartGauge(const BattleUnit& unit) {
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->SetGauge(unit, 0.0f);
}

void ConditionUnitParts::ReportDefeatOnce(BattleUnit& unit) {
    BattleUnitStatus* status = unit.GetParameters();
    if (!BattleUtility::IsNotPartyUnit(&unit) || status == nullptr || status->IsDefeatReported())
        return;
    BattleManager& battle = BattleManager::Instance();
    battle.GetRewardTally().AddDefeated(unit.GetUnitRecord(), unit.GetExtraMoney(), unit.GetTakenMoney());
    battle.GetDropTable().AddDefeated(unit.GetUnitRecord());
    // Set once both tables have the foe, this flag makes a later call stop at the check above, so
    // money and drops are not counted twice.
    status->SetDefeatReported(true);
}

void ConditionUnitParts::PlayEffectSound(const BattleUnit& unit, std::int32_t assetRecordId) {
    constexpr int kSoundColumn = 3;
    // Record id 0 means no sound and skips the lookup; an id that finds no record ends the same
    // way.
    const AssetRecord* record = assetRecordId != 0 ? RecordLookup::Find<AssetRecord>(assetRecordId) : nullptr;
    if (record == nullptr || record->GetInt(kSoundColumn) == 0)
        return;
    float pan = 0.0f;
    if (const BattleUnitView* view = View(&unit))
        if (eng::Camera* camera = eng::Camera::main())
            pan = camera->WorldToScreenPoint(view->transform()->position()).x;
    BattleUtility::PlaySe(record->GetInt(kSoundColumn), pan);
}

std::int32_t ConditionUnitParts::TimedHpValue(const BattleUnit& unit) {
    // The status is dereferenced directly, so the caller must pass a unit that has one.
    const BattleUnitStatus& status = *unit.GetParameters();
    return unit.IsPartyUnit() ? status.GetPartyTimedHpValue() : status.GetEnemyTimedHpValue();
}

bool ConditionUnitParts::OtherMembersAllOutOfAction(const BattleUnit& unit) {
    ConditionRules::HolderList others;
    for (const BattleUnit* member : BattleManager::Instance().GetPartyUnits())
        if (member != nullptr && member != &unit)
            others.push_back(member->GetParameters());
    // A unit alone in the party gets false from the empty check, before the rules are asked.
    return !others.empty() && ConditionRules::AreAllOutOfAction(others);
}

}  // namespace game
