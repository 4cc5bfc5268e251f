#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field's question to the game-rule provider whether a map object may play its map action on the current
// map, given the map's special flag. Without a provider the action is allowed: the rule only restricts it.
class MapActionRule final : public SideHookOf<GameRuleProvider> {
public:
    std::string Name() const override { return "MapActionRule"; }
    bool Allows(std::int32_t specialFlag) const {
        return Provider() == nullptr || Provider()->AllowsMapAction(specialFlag);
    }
};

}  // namespace game
