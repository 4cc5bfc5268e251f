#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/CategoryTabRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The member category screen's tab rule: whether the member arrows show while the category (its record id;
// 0 for the extra tab or none) is the selected tab. Without a provider they always show.
class CategoryTabRule final : public SideHookOf<CategoryTabRuleProvider> {
public:
    std::string Name() const override { return "CategoryTabRule"; }
    bool ShowArrows(std::int32_t categoryId) const {
        return Provider() == nullptr || Provider()->ShowArrows(categoryId);
    }
};

}  // namespace game
