#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/PartyValueProvider.h"

namespace game {

// The hook of hub slot PartyHookF, the party rules' usability test: whether a learning item (the first
// argument) may be used on a character (the second). No without a provider.
class PartyValueHook final : public HookOf<PartyValueProvider> {
public:
    bool TestPair(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr && Provider()->TestPair(a, b);
    }
};

}  // namespace game
