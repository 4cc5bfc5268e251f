/*
 * Lets the standard applier build its calculation inputs, then overwrites one flag, whatever the
 * base had set.
 */
#include "game/battle/apply/FlankResultApplier.h"

#include "game/battle/formulas/CalcInfo.h"

namespace game {

CalcInfo FlankResultApplier::BuildCalcInfo(BattleUnit* target) {
    CalcInfo info = StandardResultApplier::BuildCalcInfo(target);
    info.certainHitBonus = GetParameterA() == kFlankValue;
    return info;
}

}  // namespace game
