#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/IdExclusionProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for the ids a list may not hold; without a provider the list as it is.
class IdExclusionHook final : public SideHookOf<IdExclusionProvider> {
public:
    std::string Name() const override { return "IdExclusionHook"; }
    std::vector<std::int32_t> Filter(const std::vector<std::int32_t>& ids) const {
        return Provider() != nullptr ? Provider()->Filter(ids) : ids;
    }
};

}  // namespace game
