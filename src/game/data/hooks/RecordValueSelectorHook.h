#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RecordValueSelectorProvider.h"

namespace game {

// The hook of hub slot PartyHookE.
class RecordValueSelectorHook final : public HookOf<RecordValueSelectorProvider> {
public:
    // Given a record's id and its stored value (int column 8), the value to use: the stored one without a
    // provider.
    std::int32_t SelectValue(std::int32_t id, std::int32_t value) const {
        return Provider() != nullptr ? Provider()->SelectValue(id, value) : value;
    }
    // A character restored from a save.
    void NotifyRestored(std::int32_t id) const {
        if (Provider() != nullptr)
            Provider()->NotifyRestored(id);
    }
};

}  // namespace game
