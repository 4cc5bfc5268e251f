/*
 * Passes a visibility switch for the unit's condition effect on to the current effect display, and
 * does nothing without a display or unit.
 */
#include "game/battle/units/ConditionBehaviour6.h"

#include "game/battle/units/ConditionEffectDisplay.h"

namespace game {

void ConditionBehaviour6::SetDisplayVisible(bool visible) {
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current(); display != nullptr && GetUnit())
        display->SetShown(*GetUnit(), kConditionId, visible);
}

}  // namespace game
