#pragma once

#include "game/state/owned/BattleUnit.h"

namespace game {

// A party member's battle unit: it stands on the party side and reads its parameters from the member's
// status. The view, behaviours and controller come with the battle units.
class PartyBattleUnit final : public BattleUnit {
public:
    // The character may be null (a unit without character data has no parameters).
    explicit PartyBattleUnit(OwnedCharacter* character);

    bool IsPartyUnit() const override { return true; }
    OwnedCharacter* GetCharacter() const override { return character_; }
    // The character's number (0 without a character).
    std::int32_t GetIdentityValue() const override;

private:
    OwnedCharacter* character_;
};

}  // namespace game
