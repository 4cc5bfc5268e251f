#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A rule base a variant may override, reached through the hub's exposing hook (ExposingHook): value rules
// over an object (a unit, an entry) with their defaults, which leave the value as it is.
class ValueRulesProviderC : public virtual RuleProvider {
public:
    virtual std::int32_t Rule1(const void* /*object*/, std::int32_t value) const { return value; }
    // Rule 2: for kind 10 Rule3's answer, for every other kind the value.
    virtual std::int32_t Rule2(const void* object, std::int32_t kind, std::int32_t value) const {
        return kind == 10 ? Rule3(object, value) : value;
    }
    virtual std::int32_t Rule3(const void* /*object*/, std::int32_t value) const { return value; }
    virtual bool Rule4() const { return false; }
};

}  // namespace game
