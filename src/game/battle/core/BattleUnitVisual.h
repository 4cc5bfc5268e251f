#pragma once

#include "game/battle/core/BattleSideBase.h"

namespace game {

// A unit's visual on the battle side: it has no defaults of its own beyond the family's set-up.
class BattleUnitVisual : public BattleSideBase {
public:
    BattleUnitVisual() { BattleUnitVisual::SetUpShared(); }
};

}  // namespace game
