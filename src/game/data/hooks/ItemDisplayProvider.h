#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ItemDisplayRules, a hook beside the hub's slots: whether an item's description lists a
// parameter the item leaves at 0, asked by catalogue id (the second test is asked when the first says no).
class ItemDisplayProvider : public virtual RuleProvider {
public:
    virtual bool ShowZeroValue(std::int32_t /*catalogueId*/) const { return false; }
    virtual bool ShowZeroValueAlt(std::int32_t /*catalogueId*/) const { return false; }
};

}  // namespace game
