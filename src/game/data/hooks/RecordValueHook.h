#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RecordValueProvider.h"

namespace game {

// The hook of hub slot PartyHookD.
class RecordValueHook final : public HookOf<RecordValueProvider> {
public:
    // A term added to a value computed from the record; 0 without a provider.
    std::int32_t ValueFor(const MasterRecord* record, std::int32_t column) const {
        return Provider() != nullptr ? Provider()->ValueFor(record, column) : 0;
    }
    std::int32_t ValueForId(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueForId(id) : 0;
    }
    // The value itself without a provider.
    std::int32_t AdjustValue(std::int32_t id, std::int32_t value) const {
        return Provider() != nullptr ? Provider()->AdjustValue(id, value) : value;
    }
};

}  // namespace game
