#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of PlaceRuleHook, a hook beside the hub's slots: a variant's own answer to whether a map
// place is shown and whether it is hidden, in place of the place's script flags. The base overrides neither
// (no value), so the flags decide.
class PlaceRuleProvider : public virtual RuleProvider {
public:
    virtual std::optional<bool> ShownOverride(std::int32_t /*placeId*/) const { return std::nullopt; }
    virtual std::optional<bool> HiddenOverride(std::int32_t /*placeId*/) const { return std::nullopt; }
};

}  // namespace game
