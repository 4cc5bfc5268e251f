#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A rule base a variant may override, reached through the hub's exposing hook (ExposingHook): three value
// rules with their defaults.
class ValueRulesProviderB : public virtual RuleProvider {
public:
    virtual float Rule1() const { return 0.0f; }
    virtual float Rule2() const { return 0.375f; }
    // Rule 3: the value (6 when absent) in sixteenths.
    virtual float Rule3(std::optional<std::int32_t> value) const {
        return static_cast<float>(value.value_or(6)) * 0.0625f;
    }
};

}  // namespace game
