#pragma once

#include <string>

#include "game/data/hooks/CharacterConditionRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The character-condition rule of the member pages: without a provider every character meets it (the
// rule-driven parts show).
class CharacterConditionRule final : public SideHookOf<CharacterConditionRuleProvider> {
public:
    std::string Name() const override { return "CharacterConditionRule"; }
    bool IsMet(const OwnedCharacter* character) const {
        return Provider() == nullptr || Provider()->IsMet(character);
    }
};

}  // namespace game
