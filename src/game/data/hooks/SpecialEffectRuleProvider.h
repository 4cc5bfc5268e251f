#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of SpecialEffectRule, a hook beside the hub's slots: whether the variant allows the
// commands of the special effect kind.
class SpecialEffectRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsAllowed() const { return false; }
};

}  // namespace game
