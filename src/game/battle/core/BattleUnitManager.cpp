#include "game/battle/core/BattleUnitManager.h"

#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void BattleUnitManager::TickParty() {
    BattleDamageTracker& tracker = BattleDamageTracker::Instance();
    for (BattleUnit* unit : roster_->BuildAllUnits()) {
        if (unit == nullptr || !unit->IsPartyUnit())
            continue;
        tracker.TrackHp(unit);
        tracker.TrackMp(unit);
    }
}

BattleUnit* BattleUnitManager::FindUnitForRecord(const OwnedCharacter* character) const {
    if (character == nullptr)
        return nullptr;
    for (BattleUnit* unit : roster_->PartyUnits())
        if (unit != nullptr && unit->GetCharacter() == character)
            return unit;
    return nullptr;
}

}  // namespace game
