#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/PartyValueProvider.h"

namespace game {

// The hook of hub slot PartyHookF, asked by the party data.
class PartyValueHook final : public HookOf<PartyValueProvider> {
public:
    bool TestPair(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr && Provider()->TestPair(a, b);
    }
};

}  // namespace game
