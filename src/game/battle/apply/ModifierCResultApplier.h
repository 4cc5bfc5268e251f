#pragma once

#include "game/battle/apply/ModifierResultApplier.h"
#include "game/state/owned/UnitModifierTables.h"

namespace game {

// The modifier applier that stores parameter A's group list C into table C of every target, missed or not.
class ModifierCResultApplier : public ModifierResultApplier {
protected:
    void Write(UnitModifierTables& tables) const override { tables.ApplyGroupC(GetParameterA()); }
};

}  // namespace game
