#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class BattleUnit;
class CharacterParameter;
class MasterRecord;

// Provider base of ConditionCheckRule, a hook beside the hub's slots: two yes/no checks on a condition or
// command record for one or two units' parameters. Whether the condition record is a special case for the
// pair (no by default), and whether the record may be used by the parameters' unit for the user unit (yes
// by default).
class ConditionCheckRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsSpecialCase(CharacterParameter* /*first*/, CharacterParameter* /*second*/,
                               const MasterRecord* /*record*/) const {
        return false;
    }
    virtual bool IsAllowed(CharacterParameter* /*parameters*/, const MasterRecord* /*record*/,
                           const BattleUnit* /*user*/) const {
        return true;
    }
};

}  // namespace game
