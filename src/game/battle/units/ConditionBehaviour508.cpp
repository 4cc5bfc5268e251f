/*
 * Writes the id of a unit's first linked unit into its character, sharing the helpers of condition
 * 501 so both record the same id.
 */
#include "game/battle/units/ConditionBehaviour508.h"

#include "game/battle/units/ConditionBehaviour501.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

void ConditionBehaviour508::OnStart() {
    SetConditionId(kConditionId);
    RecordLink();
}

void ConditionBehaviour508::OnPartyRefreshed() {
    RecordLink();
}

void ConditionBehaviour508::RecordLink() {
    const BattleUnit* unit = GetUnit();
    // Returning here leaves an id recorded earlier in place; it is not reset to 0.
    if (unit == nullptr || unit->auxObjectA.empty())
        return;
    if (OwnedCharacter* character = ConditionBehaviour501::CharacterOf(unit))
        character->SetLinkedId(ConditionBehaviour501::LinkedRecordIdOf(unit->auxObjectA.front()));
}

}  // namespace game
