#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CharacterConditionRule, a hook beside the hub's slots: whether the character meets the
// condition under which the member pages show their rule-driven parts; yes by default.
class CharacterConditionRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsMet(const OwnedCharacter* /*character*/) const { return true; }
};

}  // namespace game
