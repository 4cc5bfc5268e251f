#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/CharacterCheckProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// Whether a character satisfies a kind-19 row of the achievements; false without a provider.
class CharacterCheckHook final : public SideHookOf<CharacterCheckProvider> {
public:
    std::string Name() const override { return "CharacterCheckHook"; }
    bool Check(std::int32_t characterId, std::int32_t rowId) const {
        return Provider() != nullptr && Provider()->Check(characterId, rowId);
    }
};

}  // namespace game
