#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of BlockedEntryHook, a hook beside the hub's slots: the blocked ids the menus' entry check
// goes by, and whether a blocked entry stays refused.
class BlockedEntryProvider : public virtual RuleProvider {
public:
    // The blocked ids in place of the user data's list; nothing keeps that list.
    virtual std::optional<std::vector<std::int32_t>> FilterIds(
        const std::vector<std::int32_t>& /*ids*/) const {
        return std::nullopt;
    }
    virtual bool IsStillBlocked(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
