#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ItemPointProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The learn points per reward point of an equipped item: 0 without a provider.
class ItemPointHook final : public SideHookOf<ItemPointProvider> {
public:
    std::string Name() const override { return "ItemPointHook"; }
    std::int32_t GetMultiplier(std::int32_t itemId) const {
        return Provider() != nullptr ? Provider()->GetMultiplier(itemId) : 0;
    }
};

}  // namespace game
