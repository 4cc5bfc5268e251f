#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/LevelDisplayRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The save rows' level-display rule: without a provider every leader's level shows.
class LevelDisplayRule final : public SideHookOf<LevelDisplayRuleProvider> {
public:
    std::string Name() const override { return "LevelDisplayRule"; }
    bool ShowsLevel(std::int32_t characterId) const {
        return Provider() == nullptr || Provider()->ShowsLevel(characterId);
    }
};

}  // namespace game
