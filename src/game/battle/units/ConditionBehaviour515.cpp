#include "game/battle/units/ConditionBehaviour515.h"

#include <algorithm>
#include <vector>

#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/units/UnitVisualSwitch.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

bool HoldsBreakingCondition(const BattleUnit* unit) {
    const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
    return status != nullptr &&
           BattleUtility::HasAnyConditionOf(status->Conditions(), ConditionBehaviour515::BreakingSet());
}

}  // namespace

const std::vector<std::int32_t>& ConditionBehaviour515::BreakingSet() {
    static const std::vector<std::int32_t> none;
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr ? run->battle.linkBreakingIds : none;
}

void ConditionBehaviour515::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    unit->SetFlagA(true);
    source_ = unit;
    linked_ = unit->GetLinkedUnit();
    unit->ChangeBusyCount(true);
    busyRaised_ = true;
    // The provider is the one the battle selected at its start; the end turns back only what was shown.
    displayShown_ = UnitVisualRegistry::Instance().Current() != nullptr;
    if (displayShown_)
        UnitVisualSwitch::Change(*unit, true);
    done_ = false;
}

void ConditionBehaviour515::OnUpdate() {
    if (done_)
        return;
    if (source_ == nullptr || !source_->GetFlagA() || HoldsBreakingCondition(source_) ||
        HoldsBreakingCondition(linked_))
        BreakLink();
}

void ConditionBehaviour515::BreakLink() {
    if (linked_ != nullptr)
        BattleUtility::RemoveUnitCondition(linked_, kLinkedCondition);
    done_ = true;
}

void ConditionBehaviour515::OnEnd() {
    if (displayShown_ && GetUnit() != nullptr)
        UnitVisualSwitch::Change(*GetUnit(), false);
    displayShown_ = false;
    // The linked unit's own record of the condition: the table may hold more than one record of it.
    if (linked_ != nullptr && linked_->GetParameters() != nullptr) {
        auto& conditions = linked_->GetParameters()->Conditions();
        const auto found =
            std::find_if(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
                return record != nullptr && record->GetConditionId() == kLinkedCondition;
            });
        if (found != conditions.end())
            conditions.erase(found);
    }
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    unit->SetFlagA(false);
    // The start's busy count goes again, so the unit takes turns once the link is over.
    if (busyRaised_)
        unit->ChangeBusyCount(false);
    busyRaised_ = false;
}

}  // namespace game
