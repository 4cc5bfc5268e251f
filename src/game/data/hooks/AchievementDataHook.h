#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/AchievementDataProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The achievement checks' id lists; every list empty without a provider.
class AchievementDataHook final : public SideHookOf<AchievementDataProvider> {
public:
    std::string Name() const override { return "AchievementDataHook"; }
    std::vector<std::int32_t> IdsKind27() const {
        return Provider() != nullptr ? Provider()->IdsKind27() : std::vector<std::int32_t>{};
    }
};

}  // namespace game
