/*
 * Matches a unit by comparing its character number with the captured kind as optionals, so a null
 * unit matches when the kind is absent.
 */
#include "game/battle/core/PartyKindMatch.h"

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

bool PartyKindMatch::operator()(const BattleUnit* unit) const {
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    const std::optional<std::int32_t> number =
        character != nullptr ? std::optional<std::int32_t>(character->GetCharacterId()) : std::nullopt;
    return number == kind_;
}

}  // namespace game
