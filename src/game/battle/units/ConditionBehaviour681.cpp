/*
 * Adds one log line to the inherited start and one to the inherited end, both naming the unit.
 */
#include "game/battle/units/ConditionBehaviour681.h"

#include <string>

#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The member's name, or "a foe" for an enemy unit.
std::string BlindUnitName(const BattleUnit* unit) {
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    // A null unit, an enemy and a party unit without a character all get the same wording.
    if (unit == nullptr || !unit->IsPartyUnit() || character == nullptr)
        return "a foe";
    // A character with an empty name is told by its id, so id 12 reads "character 12".
    return character->GetName().empty() ? "character " + std::to_string(character->GetId())
                                        : character->GetName();
}

}  // namespace

void ConditionBehaviour681::OnStart() {
    MarkedEffectConditionBehaviour<681>::OnStart();
    Log::Instance().Write(LogLevel::General, "Battle: " + BlindUnitName(GetUnit()) + " is blinded");
}

void ConditionBehaviour681::OnEnd() {
    MarkedEffectConditionBehaviour<681>::OnEnd();
    Log::Instance().Write(LogLevel::General, "Battle: " + BlindUnitName(GetUnit()) + "'s blindness ends");
}

}  // namespace game
