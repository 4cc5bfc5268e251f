/*
 * Raises the motion controller's counter at the start and lowers it at the end. The calls must
 * stay paired, since a start without its end would leave the pose held.
 */
#include "game/battle/units/ConditionBehaviour4.h"

#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"

namespace game {

void ConditionBehaviour4::OnStart() {
    if (UnitMotionController* motion = ConditionUnitParts::Motion(GetUnit()))
        motion->ChangeCounter(true);
}

void ConditionBehaviour4::OnEnd() {
    if (UnitMotionController* motion = ConditionUnitParts::Motion(GetUnit()))
        motion->ChangeCounter(false);
}

}  // namespace game
