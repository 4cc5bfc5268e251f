#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of MenuSourceHook (hub slot MenuHookA): the entries an interface list takes from the variant.
class MenuSourceProvider : public SlotProvider<HubSlot::MenuHookA> {
public:
    virtual std::optional<std::vector<std::int32_t>> GetEntries() const {
        return std::vector<std::int32_t>{};
    }
};

}  // namespace game
