#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class CharacterParameter;
class MasterRecord;

// Provider base of ConditionGateRule, a hook beside the hub's slots: whether a record is gated for a unit's
// parameters. No by default.
class ConditionGateRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsGated(const CharacterParameter* /*parameters*/, const MasterRecord* /*record*/) const {
        return false;
    }
};

}  // namespace game
