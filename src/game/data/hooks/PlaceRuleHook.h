#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/hooks/PlaceRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The map places' rule, held beside the hub's slots: forwards to the installed provider; without one
// nothing is overridden and the places' script flags decide.
class PlaceRuleHook final : public SideHookOf<PlaceRuleProvider> {
public:
    std::string Name() const override { return "PlaceRuleHook"; }
    std::optional<bool> ShownOverride(std::int32_t placeId) const {
        return Provider() != nullptr ? Provider()->ShownOverride(placeId) : std::nullopt;
    }
    std::optional<bool> HiddenOverride(std::int32_t placeId) const {
        return Provider() != nullptr ? Provider()->HiddenOverride(placeId) : std::nullopt;
    }
};

}  // namespace game
