/*
 * Ties a bearer to the first of its linked units and undoes the tie at the end. OnStart keeps both
 * unit pointers and writes the link into a party bearer's character; OnEnd works from those kept
 * pointers instead of looking the units up again. The two static helpers hold the null and party
 * tests, so callers can pass a missing unit.
 */
#include "game/battle/units/ConditionBehaviour501.h"

#include <algorithm>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

std::int32_t ConditionBehaviour501::LinkedRecordIdOf(const BattleUnit* linked) {
    const MasterRecord* record = linked != nullptr ? linked->GetSourceRecord() : nullptr;
    return record != nullptr ? record->GetId() : 0;
}

OwnedCharacter* ConditionBehaviour501::CharacterOf(const BattleUnit* unit) {
    return unit != nullptr && unit->IsPartyUnit() ? unit->GetCharacter() : nullptr;
}

void ConditionBehaviour501::OnStart() {
    SetConditionId(kConditionId);
    bearer_ = GetUnit();
    // Taken once: a later change of the bearer's list does not change which unit the end frees.
    // The pointer is not owned, so the unit has to outlive the condition.
    linkedUnit_ = bearer_ != nullptr && !bearer_->auxObjectA.empty() ? bearer_->auxObjectA.front() : nullptr;
    extra_ = 0;
    if (OwnedCharacter* character = CharacterOf(bearer_); character != nullptr && linkedUnit_ != nullptr) {
        character->SetLinkedId(LinkedRecordIdOf(linkedUnit_));
        character->SetLinkedKey(BattleUtility::GetParameterKey(linkedUnit_->GetParameters()));
    }
}

void ConditionBehaviour501::OnEnd() {
    if (linkedUnit_ != nullptr) {
        linkedUnit_->ChangeBusyCount(false);
        ConditionUnitParts::RestartGauge(*linkedUnit_);
        // The linked unit's own record of the condition: the table may hold more than one record of it.
        if (BattleUnitStatus* status = linkedUnit_->GetParameters()) {
            auto& conditions = status->Conditions();
            // Erases the first match and leaves the rest: a list of 515, 20, 515 becomes 20, 515.
            if (const auto found = std::find_if(conditions.begin(), conditions.end(),
                                                [](const ConditionRecord* record) {
                                                    return record != nullptr &&
                                                           record->GetConditionId() == kLinkedUnitCondition;
                                                });
                found != conditions.end())
                conditions.erase(found);
        }
    }
    // Not tied to a linked unit: a party bearer's link fields go to 0 even when the start found
    // nobody to link.
    if (OwnedCharacter* character = CharacterOf(bearer_)) {
        character->SetLinkedId(0);
        character->SetLinkedKey(0);
    }
    if (bearer_ != nullptr)
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->OnUnitBusy(*bearer_);
}

}  // namespace game
