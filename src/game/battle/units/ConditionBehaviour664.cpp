/*
 * Adds a second freeze list to the inherited countdown and sets or erases one marked-item entry as
 * it starts and stops.
 */
#include "game/battle/units/ConditionBehaviour664.h"

#include "game/state/owned/BattleUnitStatus.h"

namespace game {

bool ConditionBehaviour664::IsFrozen() const {
    return ConditionBehaviour404::IsFrozen() || HoldsAny(Status(), RuleFrozenIds());
}

void ConditionBehaviour664::OnCountdownStart() {
    // When the item is already counted, nothing is written, so no entry is reset to 1.
    if (!Status().GetItemCounts().contains(kMarkedItem))
        Status().MarkedItemCounts()[kMarkedItem] = 1;
}

void ConditionBehaviour664::OnStoppedWhenDown() {
    if (Status().GetItemCounts().contains(kMarkedItem))
        Status().MarkedItemCounts().erase(kMarkedItem);
}

void ConditionBehaviour664::Finish() {
    countdownDone = true;
    RemoveDisplay();
}

}  // namespace game
