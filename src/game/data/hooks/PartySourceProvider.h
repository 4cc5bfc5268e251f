#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of PartySourceHook (hub slot PartyHookH): entries the party data takes from the variant.
class PartySourceProvider : public SlotProvider<HubSlot::PartyHookH> {
public:
    virtual std::optional<std::vector<std::int32_t>> GetEntries() const {
        return std::vector<std::int32_t>{};
    }
};

}  // namespace game
