#pragma once

#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class CharacterParameter;
class ConditionRecord;
class FormationEntry;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// Provider base of ConditionRuleHook, a hook beside the hub's slots: whether the battle's rule condition
// (408) is in force for the party, given the party units' slot entries and characters in party order; and
// the two condition rules of the effect handlers: whether a knock-out inflicted by the actor's command (with
// its used item) turns into a recovery of the target, and whether a condition may not be inflicted on the
// target at all. No, no and no by default.
class ConditionRuleProvider : public virtual RuleProvider {
public:
    virtual bool Forward(const std::vector<const FormationEntry*>& /*entries*/,
                         const std::vector<const OwnedCharacter*>& /*characters*/) const {
        return false;
    }
    virtual bool IsInverted(const CharacterParameter* /*actor*/, const CharacterParameter* /*target*/,
                            const MasterRecord* /*command*/, const OwnedItem* /*item*/) const {
        return false;
    }
    virtual bool BlocksCondition(const CharacterParameter* /*actor*/, const CharacterParameter* /*target*/,
                                 const ConditionRecord& /*record*/) const {
        return false;
    }
};

}  // namespace game
