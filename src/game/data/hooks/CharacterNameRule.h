#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/CharacterNameRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The character-name rule the hub holds: a character record's reference name; the empty text without a
// provider.
class CharacterNameRule final : public SideHookOf<CharacterNameRuleProvider> {
public:
    std::string Name() const override { return "CharacterNameRule"; }
    std::string ReferenceName(std::int32_t characterRecordId) const {
        return Provider() != nullptr ? Provider()->ReferenceName(characterRecordId) : std::string();
    }
};

}  // namespace game
