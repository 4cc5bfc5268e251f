#pragma once

#include "game/battle/apply/ParameterEffectHandlers.h"

namespace game {

// The HP setter aimed at the actor: the actor's HP becomes what the setting modes give for the actor
// (SetHpEffectHandler::ComputeNewHp); the target is left as it is.
class SetActorHpEffectHandler : public SetHpEffectHandler {
public:
    void Apply() override;
};

}  // namespace game
