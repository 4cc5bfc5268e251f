#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/ResultFilterProvider.h"

namespace game {

// The hook of hub slot QueryHook, asked by DataQuery::Query with its result.
class ResultFilterHook final : public HookOf<ResultFilterProvider> {
public:
    using EntryList = ResultFilterProvider::EntryList;

    // The provider's list when one is installed and returns one; otherwise the given list.
    EntryList Filter(const EntryList& entries) const {
        if (Provider() != nullptr)
            if (std::optional<EntryList> filtered = Provider()->Filter(entries))
                return *std::move(filtered);
        return entries;
    }
    bool TestId(std::int32_t id) const { return Provider() != nullptr && Provider()->TestId(id); }
};

}  // namespace game
