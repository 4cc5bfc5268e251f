#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 608 sets its unit's HP to 0 at once and shows its effect while it holds; what follows from 0 HP
// is the condition manager's (the knock-out).
class ConditionBehaviour608 : public EffectConditionBehaviour<608> {
public:
    void OnStart() override;
};

}  // namespace game
