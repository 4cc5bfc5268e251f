#pragma once

#include "game/battle/units/MarkedEffectConditionBehaviour.h"

namespace game {

// Condition 681 (blind): shows the condition's effect and marks the unit's view while it holds; its start and
// its end each write a line naming the unit.
class ConditionBehaviour681 : public MarkedEffectConditionBehaviour<681> {
public:
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
