#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of MemberDisplayRule, a hook beside the hub's slots: whether the member pages show a
// character's rule part (yes by default) and its detail mark, which opens the member's detail list (no by
// default).
class MemberDisplayRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsPartShown(const OwnedCharacter* /*character*/) const { return true; }
    virtual bool IsMarkShown(const OwnedCharacter* /*character*/) const { return false; }
};

}  // namespace game
