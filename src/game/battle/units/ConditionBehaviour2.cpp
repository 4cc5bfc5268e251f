/*
 * Raises the motion controller's override flag at the start and lowers it at the end. Each hook
 * looks the controller up anew and does nothing when there is none.
 */
#include "game/battle/units/ConditionBehaviour2.h"

#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"

namespace game {

void ConditionBehaviour2::OnStart() {
    if (UnitMotionController* motion = ConditionUnitParts::Motion(GetUnit()))
        motion->SetOverrideFlag(true);
}

void ConditionBehaviour2::OnEnd() {
    if (UnitMotionController* motion = ConditionUnitParts::Motion(GetUnit()))
        motion->SetOverrideFlag(false);
}

}  // namespace game
