#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/EntryIconRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The entry icons' holder: no icons without a provider.
class EntryIconRule final : public SideHookOf<EntryIconRuleProvider> {
public:
    std::string Name() const override { return "EntryIconRule"; }
    // A new list: the provider's, or an empty one when there is none or it gives none.
    std::vector<std::int32_t> GetIcons(std::int32_t recordId) const {
        if (Provider() == nullptr)
            return {};
        return Provider()->GetIcons(recordId).value_or(std::vector<std::int32_t>{});
    }
};

}  // namespace game
