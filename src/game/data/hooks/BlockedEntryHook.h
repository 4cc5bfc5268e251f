#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/BlockedEntryProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The blocked entries of the menus' entry check: without a provider the user data's list as it is, and a
// blocked entry is refused only by its gate.
class BlockedEntryHook final : public SideHookOf<BlockedEntryProvider> {
public:
    std::string Name() const override { return "BlockedEntryHook"; }
    std::vector<std::int32_t> FilterIds(const std::vector<std::int32_t>& ids) const {
        if (Provider() == nullptr)
            return ids;
        std::optional<std::vector<std::int32_t>> filtered = Provider()->FilterIds(ids);
        return filtered.has_value() ? std::move(*filtered) : ids;
    }
    bool IsStillBlocked(std::int32_t id) const {
        return Provider() != nullptr && Provider()->IsStillBlocked(id);
    }
};

}  // namespace game
