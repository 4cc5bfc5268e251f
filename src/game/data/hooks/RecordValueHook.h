#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RecordValueProvider.h"

namespace game {

// The hook of hub slot PartyHookD, asked by a party member's parameter formulas.
class RecordValueHook final : public HookOf<RecordValueProvider> {
public:
    // The term added to the owner's parameter of the kind; 0 without a provider.
    std::int32_t ValueFor(const OwnedCharacter* owner, std::int32_t kind) const {
        return Provider() != nullptr ? Provider()->ValueFor(owner, kind) : 0;
    }
    std::int32_t ValueForId(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueForId(id) : 0;
    }
    // The value itself without a provider.
    std::int32_t AdjustValue(const OwnedCharacter* owner, std::int32_t value) const {
        return Provider() != nullptr ? Provider()->AdjustValue(owner, value) : value;
    }
};

}  // namespace game
