#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of ListModifyHook (hub slot SystemHookC).
class ListModifyProvider : public SlotProvider<HubSlot::SystemHookC> {
public:
    virtual void Modify(std::vector<std::int32_t>& /*list*/) {}
    virtual std::optional<std::vector<std::int32_t>> Filter(std::int32_t /*characterId*/,
                                                            const std::vector<std::int32_t>& /*list*/) const {
        return std::nullopt;
    }
};

}  // namespace game
