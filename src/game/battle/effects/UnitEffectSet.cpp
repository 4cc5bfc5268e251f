/*
 * Copies the caller's condition list, but not the records it points to, and stores the look id.
 */
#include "game/battle/effects/UnitEffectSet.h"

namespace game {

void UnitEffectSet::SetUpForUnit(const ConditionList* conditions, std::int32_t newLookId) {
    if (conditions != nullptr)
        conditions_ = *conditions;
    else
        conditions_.clear();
    lookId_ = newLookId;
}

}  // namespace game
