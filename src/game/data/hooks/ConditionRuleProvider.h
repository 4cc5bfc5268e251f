#pragma once

#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class FormationEntry;
class OwnedCharacter;

// Provider base of ConditionRuleHook, a hook beside the hub's slots: whether the battle's rule condition
// (408) is in force for the party, given the party units' slot entries and characters in party order.
class ConditionRuleProvider : public virtual RuleProvider {
public:
    virtual bool Forward(const std::vector<const FormationEntry*>& /*entries*/,
                         const std::vector<const OwnedCharacter*>& /*characters*/) const {
        return false;
    }
};

}  // namespace game
