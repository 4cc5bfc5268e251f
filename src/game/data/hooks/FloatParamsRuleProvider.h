#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of FloatParamsRule, a hook beside the hub's slots: three fixed floating-point parameters of a
// variant (a rate, a step, and a value scaled from a count). The base answers 0 for each.
class FloatParamsRuleProvider : public virtual RuleProvider {
public:
    virtual float GetRate() const { return 0.0F; }
    virtual float GetStep() const { return 0.0F; }
    virtual float GetScaledValue(std::optional<std::int32_t> /*count*/) const { return 0.0F; }
};

}  // namespace game
