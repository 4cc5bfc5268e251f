#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of EntryIconRule, a hook beside the hub's slots: the icon ids an entry row shows beside the
// entry of a record.
class EntryIconRuleProvider : public virtual RuleProvider {
public:
    virtual std::optional<std::vector<std::int32_t>> GetIcons(std::int32_t /*recordId*/) const {
        return std::nullopt;
    }
};

}  // namespace game
