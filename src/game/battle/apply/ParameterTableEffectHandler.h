#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

// Applies the parameter modifiers of modifier group A, worked out against the target
// (GameRules::GetBonusTable), each as an addition to the parameter record it names. Its result stays "no
// effect" (-1): nothing is shown for it.
class ParameterTableEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game
