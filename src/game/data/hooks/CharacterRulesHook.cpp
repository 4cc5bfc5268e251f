#include "game/data/hooks/CharacterRulesHook.h"

// The default answer reads the character's progress entries; see scripts/layers-exceptions.txt.
#include "game/state/owned/GameRules.h"

namespace game {

bool CharacterRulesHook::HasEntryFor(const OwnedCharacter* character, std::int32_t jobId) const {
    return Provider() != nullptr ? Provider()->HasEntryFor(character, jobId)
                                 : GameRules::SetCapturedValue(character, jobId);
}

}  // namespace game
