/*
 * Answers an ability's charged cost: the stored table value, which the hub's
 * RecordValueSelectorHook may replace when that hook is present.
 */
#include "game/data/master/AbilityRecord.h"

#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

std::int32_t AbilityRecord::GetCost() const {
    const std::int32_t stored = GetStoredCost();
    const auto* hook = ServiceHub::Instance().Hook<RecordValueSelectorHook>();
    return hook != nullptr ? hook->SelectValue(GetId(), stored) : stored;
}

}  // namespace game
