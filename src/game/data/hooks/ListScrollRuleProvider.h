#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ListScrollRule, a hook beside the hub's slots: whether the owned item list keeps its
// drag scrolling as the prefab set it (true) or lets the item screen switch it (false, the default).
class ListScrollRuleProvider : public virtual RuleProvider {
public:
    virtual bool KeepsListScrolling() const { return false; }
};

}  // namespace game
