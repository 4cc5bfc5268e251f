#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookH. (Some callers describe its eight operations as a "character rules hook";
// that is this hook, not CharacterRulesHook.)
class CharacterListHook final : public HookOf<CharacterListProvider> {
public:
    // The value of an empty learn entry; 0 without a provider.
    std::int32_t EmptyPairValue() const { return Provider() != nullptr ? Provider()->EmptyPairValue() : 0; }
    std::vector<std::int32_t> GetList() const {
        return Provider() != nullptr ? Provider()->GetList() : std::vector<std::int32_t>{};
    }
    std::int32_t ValueA(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->ValueA(value) : 0;
    }
    std::int32_t ValueB(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr ? Provider()->ValueB(a, b) : 0;
    }
    // The entry linked to the id; 0 means none.
    std::int32_t LinkedEntryId(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->LinkedEntryId(id) : 0;
    }
    // A threshold values are compared with: at or above it counts as reaching it.
    std::int32_t LimitValue() const { return Provider() != nullptr ? Provider()->LimitValue() : 0; }
    std::int32_t ValueC(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->ValueC(value) : 0;
    }
    std::string CharacterText(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->CharacterText(id) : std::string();
    }
    bool IsCharacterShown(const OwnedCharacter* character, std::int32_t id) const {
        return Provider() != nullptr && Provider()->IsCharacterShown(character, id);
    }
};

}  // namespace game
