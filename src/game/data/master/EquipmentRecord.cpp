#include "game/data/master/EquipmentRecord.h"

#include <cstdint>

#include "game/data/hooks/RecordListHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

std::int32_t EquipmentRecord::GetEffectiveValue() const {
    const std::int32_t base = GetEffectiveValueBase();
    const auto* hook = ServiceHub::Instance().Hook<RecordListHook>();
    const std::int32_t adjustment = hook != nullptr ? hook->ValueFor(GetId()) : 0;
    // The game adds with 32-bit wrap-around; a sum that wraps negative is clamped like any other.
    const auto sum =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(adjustment));
    return sum > 0 ? sum : 0;
}

}  // namespace game
