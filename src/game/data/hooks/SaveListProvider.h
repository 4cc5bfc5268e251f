#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of SaveListHook (hub slot PartyHookI). None keeps the list as it is.
class SaveListProvider : public SlotProvider<HubSlot::PartyHookI> {
public:
    virtual std::optional<std::vector<std::int32_t>> Remap(const std::vector<std::int32_t>& /*list*/) const {
        return std::nullopt;
    }
};

}  // namespace game
