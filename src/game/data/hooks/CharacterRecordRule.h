#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/CharacterRecordRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The character-record rule: without a provider no record is usable (the option list shows no usable mark).
class CharacterRecordRule final : public SideHookOf<CharacterRecordRuleProvider> {
public:
    std::string Name() const override { return "CharacterRecordRule"; }
    bool IsUsable(const OwnedCharacter* character, std::int32_t recordId) const {
        return Provider() != nullptr && Provider()->IsUsable(character, recordId);
    }
};

}  // namespace game
