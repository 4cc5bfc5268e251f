#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The map-object interaction's question to the game-rule provider whether the current map record counts the
// player's interactions (the capped counter) and lets its trigger areas reset them. Without a provider the
// answer is no: the interaction is played, nothing is counted.
class ObjectInteractionRule final : public SideHookOf<GameRuleProvider> {
public:
    std::string Name() const override { return "ObjectInteractionRule"; }
    bool Ask(std::int32_t mapId, std::int32_t areaId) const {
        return Provider() != nullptr && Provider()->AllowsObjectInteraction(mapId, areaId);
    }
};

}  // namespace game
