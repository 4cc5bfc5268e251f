#pragma once

#include "game/battle/apply/ModifierResultApplier.h"
#include "game/state/owned/UnitModifierTables.h"

namespace game {

// The modifier applier that adds the bonuses of parameter A's modifier group to table A of every target that
// was not missed.
class ModifierAResultApplier : public ModifierResultApplier {
protected:
    void Write(UnitModifierTables& tables) const override { tables.ApplyGroupA(GetParameterA()); }
    bool SkipsMissedTargets() const override { return true; }
};

}  // namespace game
