#pragma once

#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/system/config/VariantImplRegistry.h"

namespace game {

// The build variant's formula rules (GameFormulaRules for variant 6), selected first at each battle start.
using BattleRulesRegistry = VariantImplRegistry<BattleFormulaRules>;

}  // namespace game
