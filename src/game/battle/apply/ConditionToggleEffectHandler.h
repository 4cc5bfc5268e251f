#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

// Adds or takes away the condition record A on one unit: the target for B 0, the actor for B 1; any other B
// does nothing. C other than 0 takes the record off the unit's list; C 0 adds it when the service hub's
// condition rules admit it (ConditionRuleHook::BlocksCondition), and the result becomes value 0 of status 0
// (added) or 2 (refused). It works nothing out beforehand.
class ConditionToggleEffectHandler : public EffectHandler {
public:
    void Apply() override;
};

}  // namespace game
