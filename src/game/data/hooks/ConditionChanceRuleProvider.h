#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// Provider base of ConditionChanceRule, a hook beside the hub's slots: the success roll of a condition record
// on the battle's current action (yes by default: the condition lands), and a preparation step told an
// object before the roll (nothing by default).
class ConditionChanceRuleProvider : public virtual RuleProvider {
public:
    virtual bool Roll(const MasterRecord* /*record*/) const { return true; }
    virtual void Prepare(const void* /*subject*/) const {}
};

}  // namespace game
