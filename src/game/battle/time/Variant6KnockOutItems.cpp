/*
 * Adds the bonuses of certain worn items to a party member's battle modifiers when the record
 * given is the knock-out condition and a battle is active. From the parameters it finds the unit,
 * then its character, then walks the equipment, and leaves quietly where a link is missing.
 */
#include "game/battle/time/Variant6KnockOutItems.h"

#include <algorithm>

#include "game/battle/core/BattleManager.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

void Variant6KnockOutItems::ApplyKnockOutItems(CharacterParameter* parameters,
                                               const MasterRecord* record) const {
    if (!BattleManager::Instance().IsActive() || MasterRecord::IntOrZero(record, 1) != kKnockOut)
        return;
    if (dynamic_cast<PartyMemberStatus*>(parameters) == nullptr)
        return;
    const BattleUnit* unit = BattleUtility::FindUnitOfParameter(parameters);
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    if (character == nullptr)
        return;
    for (const auto& [slot, item] : character->Equipment()) {
        const EquipmentRecord* equipment = item != nullptr ? item->GetKindTwoDetail() : nullptr;
        if (equipment == nullptr || std::ranges::find(kItemIds, item->GetId()) == kItemIds.end())
            continue;
        // A listed item of group 0 has no bonus table and adds nothing.
        const std::int32_t group = MasterRecord::IntOrZero(equipment, kGroupColumn);
        if (group == 0)
            continue;
        for (const auto& [kind, amount] : GameRules::GetBonusTable(group, parameters)) {
            const auto parameterKind = static_cast<ParameterKind>(kind);
            // Amounts are added to the modifier already there, so several items stack: 10 with
            // bonuses of 5 and 3 becomes 18. A second call for the same knock-out would add them
            // again.
            parameters->SetBattleModifier(parameterKind,
                                          parameters->GetBattleModifier(parameterKind) + amount);
        }
    }
}

}  // namespace game
