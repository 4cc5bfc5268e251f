#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 614 ends the battle: while it holds it shows its effect and asks the outcome judge, every frame,
// for outcome 6, which the judge decides when it next judges.
class ConditionBehaviour614 : public EffectConditionBehaviour<614> {
public:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
