#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of NullRule, a hook beside the hub's slots: a step a variant may fill in. The base does
// nothing.
class NullRuleProvider : public virtual RuleProvider {
public:
    virtual void Run() {}
};

}  // namespace game
