#pragma once

#include "game/battle/apply/ModifierResultApplier.h"
#include "game/state/owned/UnitModifierTables.h"

namespace game {

// The modifier applier that stores parameter A's group list B into table B of every target, missed or not.
class ModifierBResultApplier : public ModifierResultApplier {
protected:
    void Write(UnitModifierTables& tables) const override { tables.ApplyGroupB(GetParameterA()); }
};

}  // namespace game
