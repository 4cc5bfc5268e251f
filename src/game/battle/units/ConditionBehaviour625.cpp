/*
 * Immobilises its unit and picks how that looks from the monster's record id. The start holds the
 * unit, then lets CheckFirstTime settle whether a colour change or a motion follows; the end takes
 * back the lock and the busy state, stops the effect, zeroes the gauge and sets the closing
 * motion. Party units get the default motions and skip the tint and sound of CheckFirstTime.
 */
#include "game/battle/units/ConditionBehaviour625.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/SharedContext.h"

namespace game {

std::int32_t ConditionBehaviour625::MonsterId() const {
    const BattleUnit* unit = GetUnit();
    if (unit == nullptr || unit->IsPartyUnit() || unit->GetParameters() == nullptr)
        return 0;
    return unit->GetParameters()->GetRecordId();
}

ConditionBehaviour625::Motions ConditionBehaviour625::ChooseMotions() const {
    if (GetUnit() == nullptr || GetUnit()->IsPartyUnit())
        return {};
    const std::int32_t monster = MonsterId();
    // The run's list is asked before the two single monsters, so a monster found in both gets the
    // list's pair. Without a run context only the single ids count.
    if (const RunContext* run = SharedContext::GetCurrent()) {
        const auto& listed = run->battle.listedMonsterIds;
        if (std::find(listed.begin(), listed.end(), monster) != listed.end())
            return {12, 11};
    }
    if (monster == monsterA)
        return {18, 19};
    if (monster == monsterB)
        return {20, 21};
    return {};
}

void ConditionBehaviour625::CheckFirstTime() {
    BattleUnit& unit = *GetUnit();
    if (unit.IsPartyUnit())
        return;
    const std::int32_t monster = MonsterId();
    if (std::find(tintOnceMonsterIds.begin(), tintOnceMonsterIds.end(), monster) !=
        tintOnceMonsterIds.end()) {
        auto* status = dynamic_cast<BattleUnitStatus*>(unit.GetParameters());
        if (status == nullptr)
            throw eng::InvalidCastException("condition 625 on monster " + std::to_string(monster) + ", the " +
                                            BattleUtility::DescribeUnit(unit) +
                                            ": the unit's parameters are no battle unit status");
        // The mark lives in the unit's status and not in this behaviour, so a later behaviour on
        // the same status finds 1 and does not set tinted again.
        if (status->GetScriptValue(kTintedValueIndex) == 0) {
            tinted = true;
            status->SetScriptValue(kTintedValueIndex, 1);
        }
    }
    if (monster == kSoundMonsterId)
        BattleUtility::PlaySe(kSoundEffectId, 0.0f);
}

void ConditionBehaviour625::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Hold(unit, kConditionId);
    // Must come before the test of tinted, which it may set.
    CheckFirstTime();
    if (tinted)
        ImmobilisingSteps::ColourChange(unit, kConditionId);
    else
        unit.SetMotion(ChooseMotions().start);
}

void ConditionBehaviour625::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::Busy(unit, false);
    StopConditionEffect();
    ImmobilisingSteps::ZeroGauge(unit);
    // A unit at 0 HP, or one without parameters, gets no closing motion.
    if (unit.GetParameters() != nullptr && unit.GetParameters()->GetCurrentHp() != 0)
        unit.SetMotion(ChooseMotions().end);
}

}  // namespace game
