#include "game/battle/units/PartyBattleUnit.h"

#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

PartyBattleUnit::PartyBattleUnit(OwnedCharacter* character)
    : BattleUnit(kPartySide, character == nullptr ? nullptr : character->GetParameters()),
      character_(character) {}

}  // namespace game
