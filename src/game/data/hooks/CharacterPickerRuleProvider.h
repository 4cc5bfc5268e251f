#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CharacterPickerRule, a hook beside the hub's slots: the variant's say over the character
// picker an event script opens. The defaults are the base game's: no character types restrict the choice,
// and the picker shows every candidate it collected.
class CharacterPickerRuleProvider : public virtual RuleProvider {
public:
    using CharacterList = std::vector<std::shared_ptr<OwnedCharacter>>;

    // The character types (OwnedCharacter::GetCharacterId) a picker opened without a restriction table may
    // offer; empty: no restriction.
    virtual std::vector<std::int32_t> GetMemberTypes() const { return {}; }
    // The candidates the picker's view shows, from those the picker collected.
    virtual CharacterList FilterCandidates(CharacterList candidates) const { return candidates; }
};

}  // namespace game
