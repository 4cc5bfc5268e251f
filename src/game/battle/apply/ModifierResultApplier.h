#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class UnitModifierTables;

// The base of the appliers that write a target's modifier tables: the root's results, then in the apply
// step each target's tables take parameter A's group (a missed target is left out when the applier says
// so), and the battle's units work their modifiers out again once.
class ModifierResultApplier : public ActionResultHandler {
public:
    void Start() override { Apply(); }
    void Apply();

protected:
    // Writes parameter A's group into the target's tables.
    virtual void Write(UnitModifierTables& tables) const = 0;
    virtual bool SkipsMissedTargets() const { return false; }
};

}  // namespace game
