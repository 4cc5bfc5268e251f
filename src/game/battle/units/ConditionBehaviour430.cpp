/*
 * Keeps two party members together in one paired state, each with its own behaviour object.
 * OnStart records the pair and decides whether this unit is first, OnUpdate watches both members,
 * and OnEnd undoes the motion and busy changes. The pair is fixed at the start and held as plain
 * pointers that this class does not own.
 */
#include "game/battle/units/ConditionBehaviour430.h"

#include <algorithm>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/ConditionBehaviour429.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kPairMotionValue = 1;
constexpr std::int32_t kEndMotionKind = 4;

}  // namespace

void ConditionBehaviour430::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    unit->TrySetMotionValue(kPairMotionValue);
    // Only the gauge time systems keep gauges; the others ignore SetGauge.
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->SetGauge(*unit, kFullGauge);
    if (unit->IsPartyUnit()) {
        pair_.push_back(unit);
        // The partner is searched for by condition 429, so it must still hold that condition at
        // this moment. Without one, the pair is this unit alone and first_ stays true.
        if (BattleUnit* partner = ConditionBehaviour429::FindPartner(*unit)) {
            pair_.push_back(partner);
            const BattleUnitStatus* status = partner->GetParameters();
            // If A takes 430 while B does not hold it, A is first; when B then starts, it finds A
            // holding 430 and is second.
            first_ = status == nullptr || !BattleUtility::UnitHasConditionId(*status, kConditionId);
        }
    }
    // OnEnd lowers the busy count under the same test, so first_ must not change in between or the
    // count would stay uneven.
    if (!first_)
        unit->ChangeBusyCount(true);
}

void ConditionBehaviour430::OnUpdate() {
    BattleManager& battle = BattleManager::Instance();
    const BattleActionQueue& queue = battle.GetActionQueue();
    const BattleSystemBase* system = battle.GetBattleSystem();
    // One engaged member keeps the state on both. A foe's pair_ is empty, which makes any_of
    // false, so its record is removed on the first update.
    const bool engaged = std::any_of(pair_.begin(), pair_.end(), [system, &queue](const BattleUnit* member) {
        const UnitMotionController* motion = ConditionUnitParts::Motion(member);
        return (motion != nullptr && !motion->IsMotionFree()) || queue.IsUnitActing(member) ||
               (system != nullptr && system->IsUnitWaiting(*member));
    });
    if (!engaged)
        RemoveOwnRecord();
}

void ConditionBehaviour430::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl())
        motion->SetKind(kEndMotionKind);
    unit->TrySetMotionValue(0);
    ConditionUnitParts::RestartGauge(*unit);
    if (!first_)
        unit->ChangeBusyCount(false);
}

}  // namespace game
