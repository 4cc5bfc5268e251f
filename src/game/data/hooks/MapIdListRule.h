#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field's questions to the game-rule provider about the map's record-id lists: the ids a map adds to
// every list and whether the run's extra ids are taken away. Without a provider: no ids, and the extra ids
// are added.
class MapIdListRule final : public SideHookOf<GameRuleProvider> {
public:
    std::string Name() const override { return "MapIdListRule"; }
    bool RemovesExtraIds() const {
        return Provider() != nullptr && Provider()->RemovesExtraIds().value_or(false);
    }
    std::optional<GameRuleProvider::IdList> GetAdditionalIds(std::int32_t mapId) const {
        return Provider() != nullptr ? Provider()->GetAdditionalIds(mapId) : std::nullopt;
    }
};

}  // namespace game
