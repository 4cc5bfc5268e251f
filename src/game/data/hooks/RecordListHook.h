/*
 * Passes both queries to the slot's provider, or answers 0 and an empty list when none is
 * installed.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RecordListProvider.h"

namespace game {

// The hook of hub slot PartyHookC.
class RecordListHook final : public HookOf<RecordListProvider> {
public:
    std::int32_t ValueFor(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueFor(id) : 0;
    }
    // Returned by value, so the caller may change its list freely.
    std::vector<std::int32_t> GetList() const {
        return Provider() != nullptr ? Provider()->GetList() : std::vector<std::int32_t>{};
    }
};

}  // namespace game
