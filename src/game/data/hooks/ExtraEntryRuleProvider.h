#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ExtraEntryRule, a hook beside the hub's slots: the id of the extra entry a character
// kind brings (the battle ability list's extra row), 0 for none.
class ExtraEntryRuleProvider : public virtual RuleProvider {
public:
    virtual std::int32_t GetExtraEntryId(std::int32_t /*kindId*/) const { return 0; }
};

}  // namespace game
