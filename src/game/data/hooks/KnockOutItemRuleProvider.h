#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class CharacterParameter;
class MasterRecord;

// Provider base of KnockOutItemRule, a hook beside the hub's slots: told a condition record applied to a
// unit's parameters, so that what the unit wears may act on a knock-out. Nothing by default.
class KnockOutItemRuleProvider : public virtual RuleProvider {
public:
    virtual void ApplyKnockOutItems(CharacterParameter* /*parameters*/,
                                    const MasterRecord* /*record*/) const {}
};

}  // namespace game
