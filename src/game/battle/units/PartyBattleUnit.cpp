#include "game/battle/units/PartyBattleUnit.h"

#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

PartyBattleUnit::PartyBattleUnit(OwnedCharacter* character)
    : BattleUnit(kPartySide, character == nullptr ? nullptr : character->GetParameters()),
      character_(character) {}

std::int32_t PartyBattleUnit::GetIdentityValue() const {
    return character_ == nullptr ? 0 : character_->GetCharacterId();
}

}  // namespace game
