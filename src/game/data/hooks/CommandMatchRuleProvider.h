#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of CommandMatchRule, a hook beside the hub's slots: whether the variant restricts the
// matches of the commands used from owned entries.
class CommandMatchRuleProvider : public virtual RuleProvider {
public:
    virtual bool RestrictsCommandMatches() const { return false; }
};

}  // namespace game
