#include "game/data/hooks/CharacterRulesProvider.h"

// The base rules read the character's progress entries; see scripts/layers-exceptions.txt.
#include "game/state/owned/GameRules.h"

namespace game {

bool CharacterRulesProvider::HasEntryFor(const OwnedCharacter* character, std::int32_t jobId) const {
    return GameRules::SetCapturedValue(character, jobId);
}

bool CharacterRulesProvider::Allows(const OwnedCharacter* character, std::int32_t jobId) const {
    return GameRules::IsJobMastered(character, jobId);
}

}  // namespace game
