#include "game/battle/core/BattleUnitManager.h"

#include "game/battle/core/BattleUnitRoster.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

BattleUnit* BattleUnitManager::FindUnitForRecord(const OwnedCharacter* character) const {
    if (character == nullptr)
        return nullptr;
    for (BattleUnit* unit : roster_->PartyUnits())
        if (unit != nullptr && unit->GetCharacter() == character)
            return unit;
    return nullptr;
}

}  // namespace game
