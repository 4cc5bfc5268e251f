#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

// The steal roll of the formula rules (BattleFormulaRules::CalcSteal); it changes nothing itself: the
// command's result applier reads the result.
class StealRollEffectHandler : public EffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game
