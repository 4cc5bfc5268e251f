#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 6 shows its effect on a party unit while it holds, and follows the party's effect display switch
// (the unit view's attached effects of condition 6 shown or hidden).
class ConditionBehaviour6 : public EffectConditionBehaviour<6> {
public:
    void SetDisplayVisible(bool visible) override;
};

}  // namespace game
