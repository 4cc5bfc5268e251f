#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of CategoryTabRule, a hook beside the hub's slots: whether the member arrows show while a
// category tab is selected.
class CategoryTabRuleProvider : public virtual RuleProvider {
public:
    virtual bool ShowArrows(std::int32_t /*categoryId*/) const { return true; }
};

}  // namespace game
