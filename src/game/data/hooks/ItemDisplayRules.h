#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ItemDisplayProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The item display rules; both tests answer false without a provider.
class ItemDisplayRules final : public SideHookOf<ItemDisplayProvider> {
public:
    std::string Name() const override { return "ItemDisplayRules"; }
    bool ShowZeroValue(std::int32_t catalogueId) const {
        return Provider() != nullptr && Provider()->ShowZeroValue(catalogueId);
    }
    bool ShowZeroValueAlt(std::int32_t catalogueId) const {
        return Provider() != nullptr && Provider()->ShowZeroValueAlt(catalogueId);
    }
};

}  // namespace game
