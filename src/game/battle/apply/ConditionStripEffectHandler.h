#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

// Takes the condition record A off the target's list; it works nothing out.
class ConditionStripEffectHandler : public EffectHandler {
public:
    void Apply() override;
};

}  // namespace game
